/*
 * Builds the fonts and labels the screens share: serif and sans faces styled from FontStyle bits,
 * fonts shrunk until texts fit a width or a box, labels at a pixel rectangle, and a picture label
 * that is never greyed. The shrinking helpers work on a copy of the font and return it.
 */
#include "platform/qt/ui_units.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace quintabble::ui {

namespace {
// Each FontStyle bit sets one attribute, so Bold | Underline (5) gives a bold, underlined, upright
// font.
QFont styled(QFont font, double points, int style) {
    font.setPointSizeF(points);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}
} // namespace

QFont fitting(QFont font, const QStringList& texts, int width) {
    // Measured again before every step; an empty list is 0 wide and never shrinks the font.
    const auto widest = [&] {
        int w = 0;
        for (const QString& t : texts) w = std::max(w, QFontMetrics(font).horizontalAdvance(t));
        return w;
    };
    while (font.pointSizeF() > 6 && widest() > width) font.setPointSizeF(font.pointSizeF() - 0.25);
    // Shrinking stops at the first size of 6 points or less, fitting or not: a font at 6.1 points
    // ends at 5.85.
    return font;
}

QFont fittingWrapped(QFont font, const QString& text, QSize box) {
    const auto height = [&] {
        // The box is 100000 pixels tall so only its width limits the text, which gives the height
        // of all the wrapped lines.
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
            .height();
    };
    while (font.pointSizeF() > 6 && height() > box.height()) font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

QFont serif(double points, int style) {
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
    // Disabled and with a picture, only the pixmap is drawn, not greyed, at the alignment mirrored
    // for right-to-left layouts; otherwise QLabel paints as usual.
    if (isEnabled() || pixmap().isNull()) return QLabel::paintEvent(event);
    QPainter painter(this);
    style()->drawItemPixmap(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                            pixmap());
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect, const QFont& font, const QColor& color,
                  Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    // The rectangle is used as pixel geometry unchanged, so twips must be converted beforehand, as
    // rectTw does.
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    // A left-aligned caption whose text runs past its box grows to the right rather than being cut
    // off: the faces that stand in for the layout's fonts are not always exactly as narrow.
    if (align & Qt::AlignLeft) {
        const int needed = label->sizeHint().width();
        if (needed > rect.width()) label->resize(needed, rect.height());
    }
    return label;
}

} // namespace quintabble::ui
