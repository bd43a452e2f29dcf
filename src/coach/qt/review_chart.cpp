/*
 * Draws the review's line of expected totals inside PointChart's frame. setValues stores the
 * points and builds a screen-reader description from pointText. setWaiting clears the points and
 * shows a message instead. paintEvent picks a grid step and maps the values into a plot rectangle.
 * It then labels the rounds along the bottom and draws the path, the dots and a focus ring on the
 * point the arrow keys have reached.
 */
#include "coach/qt/review_chart.h"

#include "coach/qt/coach_text.h"
#include "platform/qt/palette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quintabble {

namespace {

const QColor& kLineBlue = palette::kBlue;
const QColor& kEndOrange = palette::kOrange;

} // namespace

ReviewChart::ReviewChart(QWidget* parent)
    : PointChart(parent, "chtExpected",
                 QCoreApplication::translate("frmReview", "Chart of your expected final total", "review.a.chart")) {}

QString ReviewChart::pointText(std::size_t i) const {
    if (i >= values().size()) return {};
    // Only the last point is the end. For the other points, arg(i + 1) fills %1 and the number
    // fills %2; in the end's text %2 is the only marker, so the number fills it.
    return (i + 1 < values().size()
                ? QCoreApplication::translate("frmReview", "before round %1: %2", "review.point.before").arg(i + 1)
                : QCoreApplication::translate("frmReview", "at the end: %2", "review.point.end"))
        .arg(coach::expectedNumber(values()[i]));
}

void ReviewChart::setValues(std::vector<double> values) {
    setPoints(std::move(values), false);
    // A screen reader reads the points as numbers.
    QStringList points;
    // this->values() is needed because the parameter of the same name was moved into setPoints.
    for (std::size_t i = 0; i < this->values().size(); ++i) points << pointText(i);
    setAccessibleDescription(points.join(QCoreApplication::translate("frmReview", "; ", "review.point_sep")));
}

void ReviewChart::setWaiting(const QString& waiting) {
    clearPoints();
    showWaiting(waiting);
}

void ReviewChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int lineHeight = drawFrameAndTitle(
        p, QCoreApplication::translate("frmReview", "Your expected final total", "review.chart.title"));
    const QFontMetrics metrics = useLabelFont(p);
    // A true result from drawWaiting ends the painting before any value is read.
    if (drawWaiting(p, lineHeight, QString())) return;
    const std::vector<double>& line = values();

    // A grid of round numbers around the values, every 10, 25 or 50 points.
    const auto [low, high] = std::minmax_element(line.begin(), line.end());
    // The step is the first of 10, 25 and 50 that spans the range in at most five steps, otherwise
    // 100. For example, values 231.4 to 268.0 span 36.6, so the step is 10, the bottom is
    // floor(230.4 / 10) * 10 = 230 and the top is ceil(269 / 10) * 10 = 270.
    double step = 100;
    for (const double s : {10.0, 25.0, 50.0})
        if ((*high - *low) / s <= 5) {
            step = s;
            break;
        }
    const double bottom = std::floor((*low - 1) / step) * step;
    // The top is at least one step above the bottom, so yOf never divides by zero when every value
    // is equal.
    const double top = std::max(bottom + step, std::ceil((*high + 1) / step) * step);
    const int labelWidth = metrics.horizontalAdvance(QString::number(static_cast<int>(top))) + 6;
    const QRectF plot(labelWidth + 2, lineHeight + 8, width() - labelWidth - 10,
                      height() - lineHeight - 12 - metrics.height());
    const auto yOf = [&](double v) { return plot.bottom() - (v - bottom) / (top - bottom) * plot.height(); };
    const auto xOf = [&](std::size_t i) {
        // The points are spread evenly, the first at the plot's left edge and the last at its
        // right.
        return plot.left() + plot.width() * static_cast<double>(i) / static_cast<double>(line.size() - 1);
    };
    drawGrid(p, plot, bottom, top, step, labelWidth, metrics, yOf);
    // Rounds 1, 5, 9 and 13 along the bottom, and the end: each centred under its point, the end's
    // word moved left as far as it needs to stay inside the chart's frame.
    const auto drawUnder = [&](std::size_t i, const QString& label) {
        const double right = width() - 1;
        const double half = metrics.horizontalAdvance(label) / 2.0;
        // The centre is pulled left just far enough that half the label's width still fits before
        // the right edge.
        const double centre = std::min(xOf(i), right - half);
        p.drawText(QRectF(centre - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignCenter, label);
    };
    for (std::size_t i = 0; i < line.size(); i += 4) {
        // A round whose point comes just before the end's point gets no number, which leaves room
        // for "end".
        if (i + 1 < line.size() && i + 2 >= line.size()) continue; // no room beside "end"
        drawUnder(i, i + 1 < line.size() ? QString::number(i + 1)
                                         : QCoreApplication::translate("frmReview", "end", "review.chart.end"));
    }
    // With 9 points the loop visits 0, 4 and 8, and 8 is already the end, so no second "end" is
    // drawn; with 10 points it is drawn here.
    if ((line.size() - 1) % 4 != 0)
        drawUnder(line.size() - 1, QCoreApplication::translate("frmReview", "end", "review.chart.end"));

    QPainterPath path;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const QPointF point(xOf(i), yOf(line[i]));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(kLineBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Every point but the last is blue; the end's point is orange and larger.
        p.setBrush(i + 1 < line.size() ? kLineBlue : kEndOrange);
        p.drawEllipse(QPointF(xOf(i), yOf(line[i])), i + 1 < line.size() ? 2.5 : 3.5, 3.5);
    }
    // The focus frame, and a ring around the point the arrow keys have come to.
    const auto at = static_cast<std::size_t>(current());
    drawFocus(p, at < line.size() ? QPointF(xOf(at), yOf(line[at])) : QPointF(), 6);
}

} // namespace quintabble
