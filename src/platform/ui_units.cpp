/*
 * Builds the fonts, palette and labels the screens are drawn with, and a picture label that paints
 * its pixmap unchanged when it is disabled. Both font makers pick a family list and style hint,
 * then go through styled for size and style; screenPalette sets one fixed colour per role;
 * makeLabel places a translucent caption and may widen it to fit its text.
 */
#include "platform/ui_units.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <utility>

namespace quintabble::ui {

namespace {
// Each of Bold, Italic and Underline is tested against style on its own, so they can be combined.
QFont styled(QFont font, double points, int style) {
    font.setPointSizeF(points);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}
} // namespace

QFont serif(double points, int style) {
    // Times New Roman is tried first and Liberation Serif after it; the serif hint covers a system
    // with neither.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    return styled(font, points, style);
}

QFont sans(double points, int style) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    return styled(font, points, style);
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    // An enabled label, or one with no picture, paints as QLabel does. A disabled one draws its
    // pixmap as it is, placed by the label's alignment in its layout direction, rather than in
    // QLabel's disabled look.
    if (isEnabled() || pixmap().isNull()) return QLabel::paintEvent(event);
    QPainter painter(this);
    style()->drawItemPixmap(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                            pixmap());
}

QPalette screenPalette(const QColor& background) {
    const QColor white(255, 255, 255), black(0, 0, 0);
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, background},
        {QPalette::WindowText, black},
        {QPalette::Base, white},
        {QPalette::AlternateBase, QColor(247, 247, 247)},
        {QPalette::ToolTipBase, QColor(255, 255, 220)},
        {QPalette::ToolTipText, black},
        {QPalette::PlaceholderText, QColor(128, 128, 128)},
        {QPalette::Text, black},
        {QPalette::Button, kScreenFace},
        {QPalette::ButtonText, black},
        {QPalette::BrightText, white},
        {QPalette::Light, white},
        {QPalette::Midlight, QColor(202, 202, 202)},
        {QPalette::Mid, QColor(184, 184, 184)},
        {QPalette::Dark, QColor(159, 159, 159)},
        {QPalette::Shadow, QColor(118, 118, 118)},
        {QPalette::Highlight, QColor(48, 140, 198)},
        {QPalette::HighlightedText, white},
        {QPalette::Link, QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(255, 0, 255)},
    };
    QPalette palette;
    for (const auto& [role, colour] : colours) palette.setColor(role, colour); // every colour group
    return palette;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect, const QFont& font, const QColor& color,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Only the text colour of the label's own palette is changed; every other role stays as it
    // was.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // A left-aligned caption whose text runs past its box grows to the right rather than being cut
    // off: the faces that stand in for the layout's fonts are not always exactly as narrow.
    if (align & Qt::AlignLeft) {
        // Only the width changes. A box 100 wide whose text needs 112 becomes 112 wide at the same
        // place and height, while a shorter text keeps the box as given.
        const int needed = label->sizeHint().width();
        if (needed > rect.width()) label->resize(needed, rect.height());
    }
    return label;
}

} // namespace quintabble::ui
