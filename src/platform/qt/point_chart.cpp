/*
 * Draws what every chart shares and moves a keyboard cursor over a PointChart's points. A
 * subclass's paint code calls drawFrameAndTitle, useLabelFont and drawFocusFrame, and stops early
 * when drawWaiting is true. The cursor starts at -1; each arrow, Home or End move is announced and
 * repainted, and focus changes repaint so the frame and the ring follow the focus.
 */
#include "platform/qt/point_chart.h"

#include "platform/qt/accessible_role.h"
#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace quintabble {

Chart::Chart(QWidget* parent, const char* objectName, const QString& name) : QWidget(parent) {
    setObjectName(objectName);
    setAccessibleRole(this, QAccessible::Chart);
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
}

int Chart::drawFrameAndTitle(QPainter& p, const QString& title) {
    p.fillRect(rect(), Qt::white);
    p.setPen(palette::kGrey);
    // The half-pixel inset centres the 1-pixel pen on the edge pixels, so the whole frame lands
    // inside the widget rather than half clipped.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QFont font = ui::sans(8.25, ui::Bold);
    p.setFont(font);
    p.setPen(Qt::black);
    const int lineHeight = QFontMetrics(font).height();
    p.drawText(QRect(0, 2, width(), lineHeight), Qt::AlignCenter, title);
    return lineHeight;
}

QFontMetrics Chart::useLabelFont(QPainter& p) {
    const QFont font = ui::sans(7);
    p.setFont(font);
    return QFontMetrics(font);
}

void Chart::drawFocusFrame(QPainter& p) {
    if (!hasFocus()) return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::kFocusBlue, 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void Chart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void Chart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PointChart::setPoints(std::vector<double> values, bool keepCurrent) {
    m_values = std::move(values);
    m_waiting.clear();
    // A kept point is clamped to the new last index: current 5 with 3 values gives 2, with no
    // values -1; -1 itself stays -1.
    m_current = keepCurrent ? std::min<long>(m_current, static_cast<long>(m_values.size()) - 1) : -1;
    update();
}

void PointChart::showWaiting(const QString& text) {
    m_waiting = text;
    setAccessibleDescription(text);
    update();
}

void PointChart::keyPressEvent(QKeyEvent* event) {
    const long last = static_cast<long>(m_values.size()) - 1;
    // -2 marks a key that is no move, since -1 already means no point yet.
    long to = -2;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: to = m_current < 0 ? 0 : std::min(m_current + 1, last); break;
    case Qt::Key_Left:
    // From no point yet, Left or Up starts at the last point and Right or Down at the first.
    case Qt::Key_Up: to = m_current < 0 ? last : std::max(m_current - 1, 0L); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    default: break;
    }
    // With no values last is -1: nothing moves and QWidget gets the key.
    if (to == -2 || m_values.empty()) return QWidget::keyPressEvent(event);
    event->accept();
    m_current = to;
    Announcer::of(this).say(pointText(static_cast<std::size_t>(m_current)));
    update();
}

bool PointChart::drawWaiting(QPainter& p, int lineHeight, const QString& none) {
    if (!m_values.empty() && m_waiting.isEmpty()) return false;
    p.setPen(Qt::black);
    p.drawText(rect().adjusted(6, lineHeight, -6, 0), Qt::AlignCenter | Qt::TextWordWrap,
               m_waiting.isEmpty() ? none : m_waiting);
    drawFocusFrame(p);
    return true;
}

void PointChart::drawGridLine(QPainter& p, const QRectF& plot, double y, double value, int labelWidth,
                              const QFontMetrics& metrics) {
    p.setPen(palette::kGridGrey);
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, y - metrics.height() / 2.0, labelWidth, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(static_cast<int>(value)));
}

void PointChart::drawFocus(QPainter& p, const QPointF& at, double radius) {
    if (!hasFocus()) return;
    // clearPoints leaves m_current as it was, so it can lie past the values; no ring is drawn
    // then.
    if (m_current >= 0 && m_current < static_cast<long>(m_values.size())) {
        p.setPen(QPen(palette::kFocusBlue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, radius, radius);
    }
    drawFocusFrame(p);
}

} // namespace quintabble
