#include "game/qt/pictures/cup_picture.h"

#include "game/qt/artwork.h"
#include "game/qt/pictures/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <utility>

namespace quintabble::ui::pictures {
namespace {

// A leather dice cup, a little wider at the mouth than at the foot, seen from slightly above.
// It is drawn upright round its own axis (x to the right, y down, the middle at 0, 0) and then
// swung about its middle to one side or the other.
class CupShape {
public:
    static constexpr double kTopY = -56, kBottomY = 52;
    static constexpr double kTopRadius = 41, kBottomRadius = 34;
    static constexpr double kTopDepth = 11, kBottomDepth = 8.5; // half heights of the ellipses

    static double radiusAt(double y) { return along(y, kTopRadius, kBottomRadius); }
    static double depthAt(double y) { return along(y, kTopDepth, kBottomDepth); }
    static QRectF ring(double y, double grow = 0) {
        const double a = radiusAt(y) + grow, b = depthAt(y) + grow * 0.25;
        return QRectF(-a, y - b, 2 * a, 2 * b);
    }
    // The visible wall between two heights: its upper and lower borders follow the near half of
    // the ring at each height.
    static QPainterPath wall(double y0, double y1, double grow = 0) {
        QPainterPath path;
        const QRectF top = ring(y0, grow), bottom = ring(y1, grow);
        path.moveTo(top.left(), y0);
        path.lineTo(bottom.left(), y1);
        path.arcTo(bottom, 180, 180);
        path.lineTo(top.right(), y0);
        path.arcTo(top, 0, -180);
        path.closeSubpath();
        return path;
    }

private:
    static double along(double y, double top, double bottom) {
        return top + (bottom - top) * (y - kTopY) / (kBottomY - kTopY);
    }
};

// Leather lit from the upper left: a rounded shine left of the middle, dark towards the sides.
QLinearGradient leather(double radius, double darken) {
    QLinearGradient gradient(-radius, 0, radius, 0);
    const std::pair<double, QColor> stops[] = {
        {0.00, QColor(52, 26, 12)},  {0.10, QColor(96, 52, 24)},  {0.30, QColor(150, 88, 44)},
        {0.40, QColor(160, 98, 52)}, {0.62, QColor(116, 64, 30)}, {0.88, QColor(70, 36, 16)},
        {1.00, QColor(40, 20, 9)},
    };
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour.darker(int(100 * darken)));
    return gradient;
}

} // namespace

QImage drawCup(int which, qreal ratio) {
    using C = CupShape;
    QImage image = blankImage(Graphics::kCupSize, ratio, QImage::Format_RGB32);
    image.fill(Graphics::background());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    const double tilt = which == 1 ? -11.0 : 11.0;

    // A faint shadow on the table below the cup, which is held up while it is shaken.
    {
        const QPointF centre(65 + tilt * 0.6, 150);
        QRadialGradient shadow(centre, 46);
        shadow.setColorAt(0.0, QColor(60, 52, 46, 90));
        shadow.setColorAt(1.0, QColor(60, 52, 46, 0));
        painter.save();
        painter.translate(centre);
        painter.scale(1.0, 0.18);
        painter.translate(-centre);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(centre, 46, 46);
        painter.restore();
    }

    painter.translate(65, 84);
    painter.rotate(tilt);
    painter.setPen(Qt::NoPen);
    const QPainterPath body = C::wall(C::kTopY, C::kBottomY);
    painter.setBrush(leather(C::kTopRadius - 2, 1.0));
    painter.drawPath(body);

    painter.save();
    painter.setClipPath(body);
    // Grain: a scatter of faint flecks, the same every time.
    QRandomGenerator grain(20240607u + unsigned(which));
    for (int i = 0; i < 700; ++i) {
        const double y = C::kTopY + grain.generateDouble() * (C::kBottomY + C::kBottomDepth - C::kTopY);
        const double x = (grain.generateDouble() * 2 - 1) * C::radiusAt(y);
        const bool dark = grain.bounded(3) != 0;
        painter.setBrush(dark ? QColor(30, 14, 4, 34) : QColor(255, 220, 170, 16));
        painter.drawEllipse(QPointF(x, y), 0.6, 0.6);
    }
    // Two darker bands, near the mouth and near the foot, each held by a seam of stitches.
    auto band = [&](double y0, double y1) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 18, 6, 95));
        painter.drawPath(C::wall(y0, y1, 1));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(28, 12, 4, 150), 1.0));
        painter.drawArc(C::ring(y0), 180 * 16, 180 * 16);
        painter.setPen(QPen(QColor(230, 180, 120, 60), 0.8));
        painter.drawArc(C::ring(y1 + 0.9), 180 * 16, 180 * 16);
        QPen stitch(QColor(226, 196, 142, 200), 1.2);
        stitch.setDashPattern({2.0, 2.2});
        stitch.setCapStyle(Qt::FlatCap);
        painter.setPen(stitch);
        painter.drawArc(C::ring((y0 + y1) / 2, -2), 192 * 16, 156 * 16);
    };
    band(-45, -32);
    band(31, 43);
    // A soft sheen down the lit side.
    QLinearGradient sheen(-C::kTopRadius, 0, C::kTopRadius, 0);
    sheen.setColorAt(0.20, QColor(255, 235, 200, 0));
    sheen.setColorAt(0.33, QColor(255, 235, 200, 56));
    sheen.setColorAt(0.46, QColor(255, 235, 200, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawRect(body.boundingRect());
    painter.restore();

    // The foot: a rolled edge, a little proud of the wall.
    painter.setBrush(leather(C::kBottomRadius, 1.35));
    painter.drawPath(C::wall(C::kBottomY - 5, C::kBottomY, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(236, 184, 124, 90), 0.9));
    painter.drawArc(C::ring(C::kBottomY - 5, 1.2), 200 * 16, 120 * 16);

    // The rolled rim and the dark inside of the mouth.
    QLinearGradient rim(-C::kTopRadius - 4, 0, C::kTopRadius + 4, 0);
    rim.setColorAt(0.0, QColor(62, 30, 12));
    rim.setColorAt(0.32, QColor(176, 110, 60));
    rim.setColorAt(0.7, QColor(110, 58, 26));
    rim.setColorAt(1.0, QColor(48, 22, 8));
    painter.setBrush(rim);
    painter.setPen(QPen(QColor(36, 16, 6), 0.9));
    painter.drawEllipse(QPointF(0, C::kTopY), C::kTopRadius + 3.5, C::kTopDepth + 3.2);
    QLinearGradient inside(0, C::kTopY - C::kTopDepth + 2, 0, C::kTopY + C::kTopDepth - 2);
    inside.setColorAt(0.0, QColor(86, 46, 20));
    inside.setColorAt(0.55, QColor(34, 16, 6));
    inside.setColorAt(1.0, QColor(14, 6, 2));
    painter.setBrush(inside);
    painter.setPen(QPen(QColor(30, 14, 4), 0.8));
    painter.drawEllipse(QPointF(0, C::kTopY + 0.8), C::kTopRadius - 3.5, C::kTopDepth - 3.0);
    // Light catching the top of the rim.
    painter.setPen(QPen(QColor(255, 226, 180, 120), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(
        QRectF(-C::kTopRadius - 1.5, C::kTopY - C::kTopDepth - 1.6, 2 * C::kTopRadius + 3, 2 * C::kTopDepth + 3.2),
        95 * 16, 70 * 16);
    return image;
}

} // namespace quintabble::ui::pictures
