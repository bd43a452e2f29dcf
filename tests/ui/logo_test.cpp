#include "shell/logo.h"

#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <vector>

namespace quintabble {
namespace {

const QColor kLightGreen(144, 238, 144);

// The colours that occur in an image, opaque ones only.
QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

// The separate blobs of pixels that satisfy `inside`, within `area`, as their bounding boxes.
template <class Inside> std::vector<QRect> blobs(const QImage& image, QRect area, Inside inside) {
    std::vector<bool> seen(image.width() * image.height());
    const auto mark = [&](QPoint p) {
        if (!area.contains(p) || seen[p.y() * image.width() + p.x()] || !inside(image.pixelColor(p))) return false;
        seen[p.y() * image.width() + p.x()] = true;
        return true;
    };
    std::vector<QRect> found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!mark({x, y})) continue;
            QRect box(x, y, 1, 1);
            std::queue<QPoint> todo;
            todo.push({x, y});
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                box |= QRect(p, QSize(1, 1));
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (mark(p + d)) todo.push(p + d);
            }
            found.push_back(box);
        }
    return found;
}

template <class Inside> int countBlobs(const QImage& image, QRect area, Inside inside) {
    return int(blobs(image, area, inside).size());
}

bool isDark(const QColor& c) { return c.alpha() > 128 && c.lightness() < 64; }
bool isLight(const QColor& c) { return c.alpha() > 128 && c.lightness() > 192 && c.saturation() < 32; }

TEST(Logo, IsFiveBlackDiceWithFiveWhitePipsEachOnLightGreen) {
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap logo = logoPixmap(ratio);
        EXPECT_EQ(logo.deviceIndependentSize(), QSizeF(kLogoSize, kLogoSize));
        EXPECT_EQ(logo.width(), qRound(kLogoSize * ratio));
        const QImage image = logo.toImage();
        const QRect all = image.rect();
        EXPECT_EQ(image.pixelColor(0, 0), kLightGreen);
        EXPECT_EQ(image.pixelColor(all.center().x(), 2), kLightGreen) << "between the top dice";
        // Five dice laid out like the five of a die: one in the middle, four at the same distance
        // from it towards the corners; each shows five pips.
        const std::vector<QRect> dice = blobs(image, all, isDark);
        ASSERT_EQ(dice.size(), 5u) << ratio;
        const QPointF middle = QRectF(all).center();
        int centred = 0;
        QSet<int> distances;
        for (const QRect& die : dice) {
            EXPECT_EQ(countBlobs(image, die, isLight), 5);
            const QPointF offset = QRectF(die).center() - middle;
            if (offset.manhattanLength() < 1.5)
                ++centred;
            else {
                EXPECT_NEAR(std::abs(offset.x()), std::abs(offset.y()), 1.0);
                distances.insert(qRound(std::abs(offset.x())));
            }
        }
        EXPECT_EQ(centred, 1);
        EXPECT_EQ(distances.size(), 1);
        EXPECT_GT(*distances.begin(), image.width() / 4);
    }
}

// The dice of the icon: one at 16 pixels, three at 20 and 24, five from 32 up.
int diceExpected(int size) { return size < 20 ? 1 : size < 28 ? 3 : 5; }

TEST(ProgramIcon, DrawsTheMotifAtEverySizeAskedFor) {
    const QIcon icon = programIcon();
    // Every size of the icon theme and a few in between, drawn when asked for.
    for (int size : {16, 20, 24, 32, 48, 64, 100, 128, 256}) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // Each die shows five pips, whatever the number of dice.
        const std::vector<QRect> dice = blobs(image, image.rect(), isDark);
        EXPECT_EQ(int(dice.size()), diceExpected(size)) << size;
        for (const QRect& die : dice) EXPECT_EQ(countBlobs(image, die, isLight), 5) << size;
        EXPECT_EQ(image, programIconImage(size).convertToFormat(image.format())) << size;
    }
    // On a screen of twice the pixels the icon is drawn at its device size, not enlarged.
    const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(sharp.size(), QSize(64, 64));
    EXPECT_EQ(sharp.toImage(), programIconImage(64).convertToFormat(sharp.toImage().format()));
    // The window offers its few sizes to the window manager.
    QList<QSize> offered;
    for (int size : kWindowIconSizes) offered.append(QSize(size, size));
    EXPECT_EQ(icon.availableSizes(), offered);
}

TEST(ProgramIcon, HasRoundedCornersAtEverySize) {
    for (int size : kIconSizes) {
        const QImage image = programIconImage(size);
        const int last = size - 1;
        // The corner pixels stand (almost) wholly outside the rounded ground.
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_LT(image.pixelColor(corner).alpha(), 32) << size << " at " << corner.x() << "," << corner.y();
        // The edges' middles are the ground itself.
        for (QPoint edge : {QPoint(size / 2, 0), QPoint(0, size / 2), QPoint(last, size / 2), QPoint(size / 2, last)})
            EXPECT_EQ(image.pixelColor(edge), kLightGreen) << size << " at " << edge.x() << "," << edge.y();
    }
}

TEST(ProgramIcon, SmallSizesAreDrawnOnWholePixels) {
    // Nothing blurred but the rounded corners' edge: every opaque pixel is the ground, a die or a
    // pip in its pure colour.
    for (int size : {16, 24, 32}) {
        QSet<QRgb> opaque;
        for (QRgb colour : coloursOf(programIconImage(size)))
            if (qAlpha(colour) == 255) opaque.insert(colour);
        EXPECT_EQ(opaque, (QSet<QRgb>{kLightGreen.rgba(), qRgb(0, 0, 0), qRgb(255, 255, 255)})) << size;
    }
    const QImage icon = programIconImage(32);
    EXPECT_EQ(countBlobs(icon, icon.rect(), isLight), 25);
}

TEST(DieFace, ShowsItsNumberOfPips) {
    for (int face = 1; face <= 6; ++face)
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image = dieFaceImage(face, 20, ratio);
            EXPECT_EQ(image.size(), QSize(qRound(20 * ratio), qRound(20 * ratio)));
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            // The pips are the dark blobs inside the die's white face.
            const int edge = qRound(3 * ratio);
            const QRect inner = image.rect().adjusted(edge, edge, -edge, -edge);
            EXPECT_EQ(countBlobs(image, inner, isDark), face) << face << " at " << ratio;
            EXPECT_TRUE(isLight(image.pixelColor(image.width() / 2, edge))) << "white face";
        }
}

} // namespace
} // namespace quintabble
