#include "coach/qt/review_chart.h"

#include "coach/qt/coach_text.h"
#include "platform/qt/accessible_role.h"
#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quintabble {

namespace {

const QColor& kLineBlue = palette::kBlue;
const QColor& kEndOrange = palette::kOrange;

} // namespace

ReviewChart::ReviewChart(QWidget* parent) : QWidget(parent) {
    setObjectName("chtExpected");
    setAccessibleRole(this, QAccessible::Chart);
    setAccessibleName(QCoreApplication::translate("frmReview", "Chart of your expected final total", "review.a.chart"));
    // Tab reaches it; the arrow keys go from point to point, each one said.
    setFocusPolicy(Qt::TabFocus);
}

QString ReviewChart::pointText(std::size_t i) const {
    if (i >= m_values.size()) return {};
    return (i + 1 < m_values.size()
                ? QCoreApplication::translate("frmReview", "before round %1: %2", "review.point.before").arg(i + 1)
                : QCoreApplication::translate("frmReview", "at the end: %2", "review.point.end"))
        .arg(coach::expectedNumber(m_values[i]));
}

void ReviewChart::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                     : event->key() == Qt::Key_Left || event->key() == Qt::Key_Up  ? -1
                                                                                   : 0;
    if (step == 0 || m_values.empty()) return QWidget::keyPressEvent(event);
    event->accept();
    const auto last = static_cast<long>(m_values.size()) - 1;
    m_current = m_current < 0 ? (step > 0 ? 0 : last) : std::clamp<long>(m_current + step, 0, last);
    Announcer::of(this).say(pointText(static_cast<std::size_t>(m_current)));
    update();
}

void ReviewChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ReviewChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ReviewChart::setValues(std::vector<double> values) {
    m_values = std::move(values);
    m_waiting.clear();
    m_current = -1;
    // A screen reader reads the points as numbers.
    QStringList points;
    for (std::size_t i = 0; i < m_values.size(); ++i) points << pointText(i);
    setAccessibleDescription(points.join(QCoreApplication::translate("frmReview", "; ", "review.point_sep")));
    update();
}

void ReviewChart::setWaiting(const QString& waiting) {
    m_values.clear();
    m_waiting = waiting;
    setAccessibleDescription(waiting);
    update();
}

void ReviewChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(palette::kGrey);
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    QFont font = ui::sans(8.25, ui::Bold);
    p.setFont(font);
    p.setPen(Qt::black);
    const int lineHeight = QFontMetrics(font).height();
    p.drawText(QRect(0, 2, width(), lineHeight), Qt::AlignCenter,
               QCoreApplication::translate("frmReview", "Your expected final total", "review.chart.title"));
    font = ui::sans(7);
    p.setFont(font);
    const QFontMetrics metrics(font);

    if (m_values.empty()) {
        p.drawText(rect().adjusted(6, lineHeight, -6, 0), Qt::AlignCenter | Qt::TextWordWrap, m_waiting);
        return;
    }

    // A grid of round numbers around the values, every 10, 25 or 50 points.
    const auto [low, high] = std::minmax_element(m_values.begin(), m_values.end());
    double step = 100;
    for (const double s : {10.0, 25.0, 50.0})
        if ((*high - *low) / s <= 5) {
            step = s;
            break;
        }
    const double bottom = std::floor((*low - 1) / step) * step;
    const double top = std::max(bottom + step, std::ceil((*high + 1) / step) * step);
    const int labelWidth = metrics.horizontalAdvance(QString::number(static_cast<int>(top))) + 6;
    const QRectF plot(labelWidth + 2, lineHeight + 8, width() - labelWidth - 10,
                      height() - lineHeight - 12 - metrics.height());
    const auto yOf = [&](double v) { return plot.bottom() - (v - bottom) / (top - bottom) * plot.height(); };
    const auto xOf = [&](std::size_t i) {
        return plot.left() + plot.width() * static_cast<double>(i) / static_cast<double>(m_values.size() - 1);
    };
    for (double v = bottom; v <= top + 0.01; v += step) {
        p.setPen(palette::kGridGrey);
        p.drawLine(QPointF(plot.left(), yOf(v)), QPointF(plot.right(), yOf(v)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, yOf(v) - metrics.height() / 2.0, labelWidth, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(static_cast<int>(v)));
    }
    // Rounds 1, 5, 9 and 13 along the bottom, and the end: each centred under its point, the end's
    // word moved left as far as it needs to stay inside the chart's frame.
    const auto drawUnder = [&](std::size_t i, const QString& label) {
        const double right = width() - 1;
        const double half = metrics.horizontalAdvance(label) / 2.0;
        const double centre = std::min(xOf(i), right - half);
        p.drawText(QRectF(centre - 20, plot.bottom() + 2, 40, metrics.height()), Qt::AlignCenter, label);
    };
    for (std::size_t i = 0; i < m_values.size(); i += 4) {
        if (i + 1 < m_values.size() && i + 2 >= m_values.size()) continue; // no room beside "end"
        drawUnder(i, i + 1 < m_values.size() ? QString::number(i + 1)
                                             : QCoreApplication::translate("frmReview", "end", "review.chart.end"));
    }
    if ((m_values.size() - 1) % 4 != 0)
        drawUnder(m_values.size() - 1, QCoreApplication::translate("frmReview", "end", "review.chart.end"));

    QPainterPath path;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        const QPointF point(xOf(i), yOf(m_values[i]));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(kLineBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        p.setBrush(i + 1 < m_values.size() ? kLineBlue : kEndOrange);
        p.drawEllipse(QPointF(xOf(i), yOf(m_values[i])), i + 1 < m_values.size() ? 2.5 : 3.5, 3.5);
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette::kFocusBlue, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        // The point the arrow keys have come to.
        if (m_current >= 0 && m_current < static_cast<long>(m_values.size())) {
            const auto i = static_cast<std::size_t>(m_current);
            p.drawEllipse(QPointF(xOf(i), yOf(m_values[i])), 6, 6);
        }
    }
}

} // namespace quintabble
