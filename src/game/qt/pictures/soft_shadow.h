#pragma once
// Soft shadows on the table, and the images the pictures are drawn into.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace quintabble::ui::pictures {

// Darkens `image` by the blurred coverage of `mask` (alpha channel), at most by `strength`. The
// shadow fades out towards the picture's border, so that the border is the plain table colour
// and dice standing side by side show no cut-off shadows.
void castShadow(QImage& image, const QImage& mask, int radius, double strength, int fadeMargin);

// An image of `size` device-independent pixels at `ratio`, and the finished picture made of it.
QImage blankImage(QSize size, qreal ratio, QImage::Format format);
QPixmap finished(QImage image, qreal ratio);

} // namespace quintabble::ui::pictures
