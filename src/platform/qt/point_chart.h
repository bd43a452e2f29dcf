#pragma once
// What the screens' charts share. A Chart is drawn on a white, grey-framed ground under a bold
// title, in a small font; Tab reaches it, and its focus frame comes and goes with the focus. A
// PointChart is a row of values drawn as points, or a waiting text in their place; the arrow keys
// (and Home and End) go from point to point, a screen reader says each one, and a ring marks it.
// Each chart draws its own grid, points and lines with the helpers below, and says in words what a
// point is.

#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

class QFontMetrics;
class QPainter;

namespace quintabble {

class Chart : public QWidget {
    Q_OBJECT
protected:
    // `name` is the chart's accessible name.
    Chart(QWidget* parent, const char* objectName, const QString& name);

    // The white ground, the grey frame and `title` along the top; the title line's height.
    int drawFrameAndTitle(QPainter& p, const QString& title);
    // The charts' small font, set on `p`.
    static QFontMetrics useLabelFont(QPainter& p);
    // The focus frame, while the chart has the focus.
    void drawFocusFrame(QPainter& p);

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class PointChart : public Chart {
    Q_OBJECT
public:
    const std::vector<double>& values() const { return m_values; }
    // A point in words, as it is said when the arrow keys come to it.
    virtual QString pointText(std::size_t i) const = 0;

protected:
    using Chart::Chart;

    // The points to draw, the waiting text gone. The point the keys came to stays, where there
    // still is one, when `keepCurrent`; else the next key starts from an end again.
    void setPoints(std::vector<double> values, bool keepCurrent);
    // Shown in place of the points, and said, until the next setPoints().
    void showWaiting(const QString& text);
    void clearPoints() { m_values.clear(); }
    // The point the arrow keys have come to; -1 for none yet.
    long current() const { return m_current; }

    // With no points, or a waiting text, draws that text (`none` when there is none) below the
    // title, and the focus frame, and is true: there is nothing more to draw.
    bool drawWaiting(QPainter& p, int lineHeight, const QString& none);
    // A grey line across `plot` at every `step` from `bottom` to `top`, its number on the left in
    // `labelWidth`; `yOf` places a value.
    template <class Y>
    void drawGrid(QPainter& p, const QRectF& plot, double bottom, double top, double step, int labelWidth,
                  const QFontMetrics& metrics, Y yOf) {
        for (double v = bottom; v <= top + 0.01; v += step) drawGridLine(p, plot, yOf(v), v, labelWidth, metrics);
    }
    // With the focus: a ring of `radius` around the current point, which stands at `at` (when
    // there is one), and the focus frame.
    void drawFocus(QPainter& p, const QPointF& at, double radius);

    void keyPressEvent(QKeyEvent* event) override;

private:
    static void drawGridLine(QPainter& p, const QRectF& plot, double y, double value, int labelWidth,
                             const QFontMetrics& metrics);

    std::vector<double> m_values;
    QString m_waiting;
    long m_current = -1;
};

} // namespace quintabble
