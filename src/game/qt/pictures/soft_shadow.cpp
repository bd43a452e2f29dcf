/*
 * Lays a soft shadow made from a mask's alpha over an image, and makes the high-density images the
 * pictures are drawn into. castShadow copies alpha into a float buffer and blurs it. It then pulls
 * each pixel of `image` towards a fixed tint, by the blurred coverage times `strength` times a
 * fade near the border. Both images are read as 32-bit QRgb rows of the mask's size, so `image`
 * must have such a format and be at least that large. blankImage scales a logical size to device
 * pixels, and finished tags the image with the same ratio.
 */
#include "game/qt/pictures/soft_shadow.h"

#include <algorithm>
#include <vector>

namespace quintabble::ui::pictures {
namespace {

// Three box blurs in a row come close to a Gaussian.
void blur(std::vector<float>& a, int width, int height, int radius) {
    if (radius < 1) return;
    std::vector<float> tmp(a.size());
    // One pass takes a sliding mean along `count` lines of `length` samples. `stride` moves
    // between lines and `step` between samples, so the same lambda does rows (stride width, step
    // 1) and columns (stride 1, step width). Samples past either end repeat the end sample.
    auto pass = [&](std::vector<float>& from, std::vector<float>& to, int count, int length, int stride, int step) {
        const float scale = 1.0f / float(2 * radius + 1);
        for (int line = 0; line < count; ++line) {
            const int base = line * stride;
            float sum = 0;
            // Primes the window for i = 0: with radius 2 it adds from[0] three times (i = -2..0),
            // then from[1] and from[2].
            for (int i = -radius; i <= radius; ++i) sum += from[base + std::clamp(i, 0, length - 1) * step];
            for (int i = 0; i < length; ++i) {
                to[base + i * step] = sum * scale;
                // Slides the window one sample: adds the one entering at i + radius + 1 and drops
                // the one leaving at i - radius, both clamped to the line.
                sum += from[base + std::min(i + radius + 1, length - 1) * step] -
                       from[base + std::max(i - radius, 0) * step];
            }
        }
    };
    // Each round runs rows into tmp, then columns back into a, so after three rounds the result is
    // in a.
    for (int round = 0; round < 3; ++round) {
        pass(a, tmp, height, width, width, 1);
        pass(tmp, a, width, height, 1, width);
    }
}

} // namespace

void castShadow(QImage& image, const QImage& mask, int radius, double strength, int fadeMargin) {
    const int w = mask.width(), h = mask.height();
    std::vector<float> a(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < w; ++x) a[std::size_t(y) * w + x] = float(qAlpha(line[x])) / 255.0f;
    }
    blur(a, w, h, radius);
    // The shadow on the warm grey table is a deeper warm grey.
    constexpr int tintRed = 58, tintGreen = 50, tintBlue = 44;
    auto fade = [&](int from, int to) {
        // Distance to the nearer edge (the last index counts as 0) over fadeMargin, clamped to
        // 0..1, then smoothstep. With a margin of 10, a pixel 5 in gives t = 0.5 and weight 0.5,
        // and the outermost row gets 0.
        const float t = std::clamp(float(std::min(from, to - 1 - from)) / float(fadeMargin), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float rowFade = float(strength) * fade(y, h);
        for (int x = 0; x < w; ++x) {
            const float k = rowFade * fade(x, w) * a[std::size_t(y) * w + x];
            // Border pixels and uncovered pixels are left exactly as they are.
            if (k <= 0) continue;
            const QRgb c = line[x];
            // k = 1 gives the tint itself, and k = 0.5 gives the midpoint between pixel and tint.
            // qRgb writes the result fully opaque.
            line[x] = qRgb(int(float(qRed(c)) + float(tintRed - qRed(c)) * k),
                           int(float(qGreen(c)) + float(tintGreen - qGreen(c)) * k),
                           int(float(qBlue(c)) + float(tintBlue - qBlue(c)) * k));
        }
    }
}

QImage blankImage(QSize size, qreal ratio, QImage::Format format) {
    // Device sizes are rounded: 72 by 83 at ratio 1.5 gives 108 by 125 (124.5 rounds up).
    return QImage(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)), format);
}

QPixmap finished(QImage image, qreal ratio) {
    // With the ratio set, the pixmap paints at its logical size, its pixel size divided by ratio.
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

} // namespace quintabble::ui::pictures
