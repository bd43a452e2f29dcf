#include "game/qt/pictures/arrow_picture.h"

#include "game/qt/artwork.h"
#include "game/qt/pictures/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>

namespace quintabble::ui::pictures {

QImage drawArrow(qreal ratio) {
    QImage image = blankImage(Graphics::kArrowSize, ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(ratio, ratio);
    // On half pixels, so that the one-pixel outline lands on whole pixels at every ratio.
    QPolygonF shape;
    shape << QPointF(1.0, 7.0) << QPointF(11.5, 0.5) << QPointF(11.5, 3.5) << QPointF(25.5, 3.5) << QPointF(25.5, 10.5)
          << QPointF(11.5, 10.5) << QPointF(11.5, 13.5);
    QLinearGradient fill(0, 0.5, 0, 13.5);
    fill.setColorAt(0.0, QColor(255, 92, 70));
    fill.setColorAt(0.45, QColor(222, 30, 20));
    fill.setColorAt(1.0, QColor(150, 10, 8));
    QPen outline(QColor(84, 0, 0), 1.0);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawPolygon(shape);
    // A glint along the top of the shaft.
    painter.setPen(QPen(QColor(255, 200, 190, 170), 1.0));
    painter.drawLine(QPointF(12.5, 5.5), QPointF(24.0, 5.5));
    return image;
}

} // namespace quintabble::ui::pictures
