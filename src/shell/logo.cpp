#include "shell/logo.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace quintabble {

namespace {

const QColor kLightGreen(144, 238, 144);

// Pips on a die's 3 x 3 grid, as (column, row).
using Pip = std::array<int, 2>;
constexpr Pip kFivePips[] = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};

std::span<const Pip> pipsOf(int face) {
    static constexpr Pip one[] = {{1, 1}};
    static constexpr Pip two[] = {{2, 0}, {0, 2}};
    static constexpr Pip three[] = {{2, 0}, {1, 1}, {0, 2}};
    static constexpr Pip four[] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    static constexpr Pip six[] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}};
    switch (face) {
    case 1: return one;
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 5: return kFivePips;
    default: return six;
    }
}

// Where the five dice of the motif go in a square of n device pixels: the dice sit on a 3 x 3
// grid like the pips of a five, `die` pixels square with `gap` pixels between grid cells.
struct Motif {
    int left;
    int die;
    int gap;
    int cell(int index) const { return left + index * (die + gap); }
};

Motif motifFor(int n, LogoGround ground) {
    int margin = 0;
    if (ground == LogoGround::Rounded)
        margin = qRound(n / 10.0);
    else if (n >= 48)
        margin = qRound(n / 16.0);
    const int room = n - 2 * margin;
    // Below 20 pixels every pixel is needed for the dice; the centre die then meets the others
    // only corner to corner.
    const int gap = n < 20 ? 0 : std::max(1, qRound(room / 32.0));
    const int die = (room - 2 * gap) / 3;
    return {margin + (room - 3 * die - 2 * gap) / 2, die, gap};
}

// Small dice are laid on whole pixels: square pips with one-pixel gaps and cut-off corners, so
// the 16, 24 and 32 pixel icons stay sharp. The tiniest dice keep their corners, which hold their
// outline together around the pips.
void paintPixelDie(QPainter& painter, QPoint at, int die, const QColor& body, const QColor& pip) {
    const int cut = die >= 7 ? 1 : 0;
    painter.fillRect(QRect(at.x(), at.y() + cut, die, die - 2 * cut), body);
    painter.fillRect(QRect(at.x() + cut, at.y(), die - 2 * cut, die), body);
    const int size = die >= 13 ? 3 : die >= 10 ? 2 : 1;
    const int gap = die >= 7 ? 1 : 0;
    const int edge = (die - 3 * size - 2 * gap) / 2;
    for (const Pip& p : kFivePips)
        painter.fillRect(QRect(at.x() + edge + p[0] * (size + gap), at.y() + edge + p[1] * (size + gap), size, size),
                         pip);
}

// Larger dice: rounded corners and round pips, antialiased.
void paintRoundDie(QPainter& painter, QPointF at, qreal die, const QColor& body, const QColor& pip,
                   std::span<const Pip> pips) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(at, QSizeF(die, die)), die * 0.14, die * 0.14);
    painter.setBrush(pip);
    const qreal radius = die * 0.1;
    for (const Pip& p : pips) {
        const QPointF centre = at + QPointF(die * (0.25 + 0.25 * p[0]), die * (0.25 + 0.25 * p[1]));
        painter.drawEllipse(centre, radius, radius);
    }
}

// How many dice the picture holds. The small icons hold fewer, larger dice: at 16 and 24 pixels
// five dice leave each pip a lone pixel among many, and the picture turns to noise.
int diceShown(int n, LogoGround ground) {
    if (ground == LogoGround::Square) return 5;
    return n < 20 ? 1 : n < 28 ? 3 : 5;
}

// Where each die goes in a square of n device pixels, and how large it is.
struct DicePlaces {
    int die;
    std::vector<QPoint> at;
};

DicePlaces placesFor(int n, LogoGround ground) {
    const int count = diceShown(n, ground);
    if (count == 5) {
        const Motif motif = motifFor(n, ground);
        DicePlaces places{motif.die, {}};
        for (const Pip& place : kFivePips) places.at.emplace_back(motif.cell(place[0]), motif.cell(place[1]));
        return places;
    }
    const int margin = std::max(2, qRound(n / 10.0));
    const int room = n - 2 * margin;
    if (count == 1) return {room, {QPoint(margin, margin)}};
    // Three dice: one above, centred, and two beneath it side by side.
    const int gap = 2;
    const int die = (room - gap) / 2;
    const int low = margin + die + gap;
    return {die, {QPoint(margin + (room - die) / 2, margin), QPoint(margin, low), QPoint(margin + die + gap, low)}};
}

void paintMotif(QPainter& painter, int n, LogoGround ground) {
    if (ground == LogoGround::Rounded) {
        // The corners are rounded at every size, the small ones too: only the ground is
        // antialiased there, its dice stay on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLightGreen);
        // At least three pixels, so that the smallest icons' corners show as round too.
        const qreal radius = std::max(n * 0.14, 3.0);
        painter.drawRoundedRect(QRectF(0, 0, n, n), radius, radius);
    } else {
        painter.fillRect(QRect(0, 0, n, n), kLightGreen);
    }
    const DicePlaces places = placesFor(n, ground);
    for (const QPoint& at : places.at) {
        if (places.die < 16) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            paintPixelDie(painter, at, places.die, Qt::black, Qt::white);
        } else {
            painter.setRenderHint(QPainter::Antialiasing, true);
            paintRoundDie(painter, at, places.die, Qt::black, Qt::white, kFivePips);
        }
    }
}

} // namespace

QImage logoImage(int pixels, LogoGround ground) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintMotif(painter, pixels, ground);
    return image;
}

QPixmap logoPixmap(qreal devicePixelRatio) {
    QPixmap pixmap = QPixmap::fromImage(logoImage(qRound(kLogoSize * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QImage programIconImage(int pixels) { return logoImage(pixels, LogoGround::Rounded); }

namespace {

// The program icon drawn at the size asked for, when it is asked for: nothing is kept. The window
// system is offered a few sizes (it draws every size it is offered as the window is made); any
// other size is drawn on demand as sharp as those.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int pixels = std::min(size.width(), size.height());
        if (pixels <= 0) return {};
        QPixmap pixmap = QPixmap::fromImage(programIconImage(pixels));
        // A disabled or selected icon looks as the style draws one.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const int side = std::min(rect.width(), rect.height());
        QPixmap picture = pixmap(QSize(side, side) * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(
            QRect(rect.topLeft() + QPoint(rect.width() - side, rect.height() - side) / 2, QSize(side, side)), picture);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kWindowIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("quintabble-program-icon"); }
};

} // namespace

QIcon programIcon() { return QIcon(new ProgramIconEngine); }

QImage dieFaceImage(int face, int size, qreal devicePixelRatio) {
    const int n = std::max(1, qRound(size * devicePixelRatio));
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A black outline around the white die, drawn inside the picture.
    const qreal outline = std::max(1.0, n / 20.0);
    paintRoundDie(painter, QPointF(0, 0), n, Qt::black, Qt::black, {});
    const qreal inner = n - 2 * outline;
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(outline, outline, inner, inner), inner * 0.12, inner * 0.12);
    painter.setBrush(Qt::black);
    const qreal radius = n * 0.095;
    for (const Pip& p : pipsOf(face)) {
        const QPointF centre(n * (0.26 + 0.24 * p[0]), n * (0.26 + 0.24 * p[1]));
        painter.drawEllipse(centre, radius, radius);
    }
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace quintabble
