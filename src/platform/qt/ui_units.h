#pragma once
// Layouts are given in twips; 15 twips make one device-independent pixel. Every screen converts
// with these helpers, once, when it builds its widgets.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <QLabel>

class QWidget;

namespace quintabble::ui {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect rectTw(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// "Times New Roman" is served by Liberation Serif (same metrics); "MS Sans Serif" by a sans face.
QFont serif(double points, int style = Bold);
QFont sans(double points, int style = Plain);

// A font shrunk, a quarter point at a time, until the widest of the texts fits the width. The sans
// face that stands in for the layout's is wider than it: "Confirm Selection" would be cut off.
QFont fitting(QFont font, const QStringList& texts, int width);
// The same for a text wrapped at word ends in a box: shrunk until all of its lines fit the box's
// height. A text that fits keeps the font as it is.
QFont fittingWrapped(QFont font, const QString& text, QSize box);

// A picture (a die, the cup, an arrow, the logo) that looks the same on a screen that the About
// box keeps disabled: no greyed-out copy of the picture.
class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label with a transparent background at a twips rectangle.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& rect, const QFont& font,
                  const QColor& color = Qt::black, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The screen size of every full child screen: 9480 x 6090 twips.
constexpr int kScreenWidth = 9480;
constexpr int kScreenHeight = 6090;

} // namespace quintabble::ui
