// The drawn pictures: their sizes at each pixel ratio, the table colour round the dice and cups,
// the arrow's clear ground and direction, and the pips a player reads off each resting die.

#include "game/dice_frames.h"
#include "game/qt/artwork.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using quintabble::ui::Graphics;

namespace {

Graphics& store() {
    static Graphics pictures;
    return pictures;
}

QImage pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

int lightness(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

struct Blob {
    int area = 0;
    QPointF centre;
};

// The dark blobs of a picture (4-connected), found by flood fill.
std::vector<Blob> darkBlobs(const QImage& image, int darkBelow = 100) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(std::size_t(w) * h, 0);
    auto dark = [&](int x, int y) { return lightness(image.pixel(x, y)) < darkBelow; };
    std::vector<Blob> blobs;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[std::size_t(y0) * w + x0] || !dark(x0, y0)) continue;
            Blob blob;
            double sx = 0, sy = 0;
            std::vector<QPoint> stack{{x0, y0}};
            seen[std::size_t(y0) * w + x0] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++blob.area;
                sx += p.x() + 0.5;
                sy += p.y() + 0.5;
                for (QPoint q : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
                    char& mark = seen[std::size_t(q.y()) * w + q.x()];
                    if (!mark && dark(q.x(), q.y())) {
                        mark = 1;
                        stack.push_back(q);
                    }
                }
            }
            blob.centre = QPointF(sx / blob.area, sy / blob.area);
            blobs.push_back(blob);
        }
    }
    return blobs;
}

class ArtworkAtRatio : public ::testing::TestWithParam<qreal> {};

TEST_P(ArtworkAtRatio, PicturesHaveTheirSizeInDevicePixels) {
    const qreal ratio = GetParam();
    auto expect = [&](const QPixmap& pixmap, QSize logical) {
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
    };
    for (int frame = 1; frame <= 24; ++frame) expect(store().AniDice(frame, ratio), QSize(75, 80));
    expect(store().Cup(1, ratio), QSize(130, 160));
    expect(store().Cup(2, ratio), QSize(130, 160));
    expect(store().Arrow1(ratio), QSize(27, 14));
}

TEST_P(ArtworkAtRatio, DiceAndCupsAreOpaqueAndBorderedByTheTableColour) {
    // The whole border, not just the corners: dice stand side by side, and a shadow cut off at
    // the edge of a picture would show as a seam.
    const qreal ratio = GetParam();
    std::vector<std::pair<QString, QPixmap>> pictures;
    for (int frame = 1; frame <= 24; ++frame)
        pictures.emplace_back(QString("frame %1").arg(frame), store().AniDice(frame, ratio));
    pictures.emplace_back("cup 1", store().Cup(1, ratio));
    pictures.emplace_back("cup 2", store().Cup(2, ratio));
    const QRgb table = qRgb(212, 208, 200);
    for (const auto& [name, pixmap] : pictures) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(pixmap.hasAlphaChannel());
        const QImage image = pixels(pixmap);
        int wrong = 0;
        for (int x = 0; x < image.width(); ++x)
            wrong += (image.pixel(x, 0) != table) + (image.pixel(x, image.height() - 1) != table);
        for (int y = 0; y < image.height(); ++y)
            wrong += (image.pixel(0, y) != table) + (image.pixel(image.width() - 1, y) != table);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(ArtworkAtRatio, ArrowPointsLeftOnAClearGround) {
    const qreal ratio = GetParam();
    const QImage image = pixels(store().Arrow1(ratio));
    const int w = image.width(), h = image.height();
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // How tall the arrow stands in a column of device pixels, at x in device-independent pixels.
    auto height = [&](double x) {
        int count = 0;
        for (int y = 0; y < h; ++y) count += qAlpha(image.pixel(int(x * ratio), y)) > 128;
        return count / ratio;
    };
    // The head widens from a point at the left to the full height; the shaft trails to the right.
    EXPECT_LT(height(2.5), 4);
    EXPECT_GT(height(10.5), 11);
    EXPECT_GT(height(20), 5);
    EXPECT_LT(height(20), 9);
    EXPECT_EQ(qAlpha(image.pixel(w - 1, h / 2)), 0);
    // Bold and red in the middle of the shaft.
    const QRgb middle = image.pixel(int(18 * ratio), int(8 * ratio));
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_GT(qRed(middle), 2 * qGreen(middle));
}

TEST_P(ArtworkAtRatio, EachRestingFrameShowsItsFaceOnTop) {
    const qreal ratio = GetParam();
    const QPolygonF top = QTransform::fromScale(ratio, ratio).map(Graphics::dieTopFace());
    for (int group = 0; group < 6; ++group) {
        const int frame = 4 * group + 1;
        SCOPED_TRACE(QString("frame %1").arg(frame).toStdString());
        int pips = 0;
        for (const Blob& blob : darkBlobs(pixels(store().AniDice(frame, ratio)))) {
            if (!top.containsPoint(blob.centre, Qt::OddEvenFill)) continue;
            // A pip is a round spot a few pixels wide, not a speck or a smear.
            EXPECT_GT(blob.area, 12 * ratio * ratio);
            EXPECT_LT(blob.area, 90 * ratio * ratio);
            ++pips;
        }
        EXPECT_EQ(pips, quintabble::faceOfFrame(frame));
    }
}

TEST_P(ArtworkAtRatio, EveryFrameDiffersFromTheNext) {
    const qreal ratio = GetParam();
    for (int frame = 1; frame <= 24; ++frame) {
        const int next = frame % 24 + 1;
        SCOPED_TRACE(QString("frames %1 and %2").arg(frame).arg(next).toStdString());
        const QImage a = pixels(store().AniDice(frame, ratio)), b = pixels(store().AniDice(next, ratio));
        int changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                changed += std::abs(lightness(a.pixel(x, y)) - lightness(b.pixel(x, y))) > 24;
        // The die turns a good deal between frames: at least a twentieth of the picture changes.
        EXPECT_GT(changed, a.width() * a.height() / 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ArtworkAtRatio, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 10)); });

TEST(Artwork, PicturesAreDrawnOnceForEachRatio) {
    Graphics pictures;
    EXPECT_EQ(pictures.AniDice(7).cacheKey(), pictures.AniDice(7).cacheKey());
    EXPECT_EQ(pictures.Cup(2, 2.0).cacheKey(), pictures.Cup(2, 2.0).cacheKey());
    EXPECT_NE(pictures.AniDice(7, 1.0).cacheKey(), pictures.AniDice(7, 2.0).cacheKey());
}

TEST(Artwork, NumbersOutsideTheStoreGiveNoPicture) {
    Graphics pictures;
    EXPECT_TRUE(pictures.AniDice(0).isNull());
    EXPECT_TRUE(pictures.AniDice(25).isNull());
    EXPECT_TRUE(pictures.Cup(0).isNull());
    EXPECT_TRUE(pictures.Cup(3).isNull());
}

} // namespace
