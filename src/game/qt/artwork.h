#pragma once
// The game screen's pictures: the 24 frames of a tumbling die, the dice cup tilted either way and
// the arrow that points at the computer's scored line. Nothing is loaded from files: every picture
// is drawn with QPainter, on first use, at the device pixel ratio of the screen that shows it, and
// kept for the rest of the run. This is their one door; each picture is drawn by a file of its own
// in pictures/ (the die with its solid, scene and soft shadow, the cup, the arrow). Pictures are
// QPixmaps, so a QGuiApplication must exist.

#include "game/dice_frames.h"

#include <QColor>
#include <QPixmap>
#include <QPolygonF>
#include <QSize>

#include <array>
#include <map>

namespace quintabble::ui {

class Graphics {
public:
    // Sizes in device-independent pixels.
    static constexpr QSize kDieSize{75, 80};
    static constexpr QSize kCupSize{130, 160};
    static constexpr QSize kArrowSize{27, 14};
    static constexpr int kDieFrames = quintabble::kDieFrames;
    static constexpr int kCups = 2;

    // The game screen's background, on which the dice and the cup are drawn.
    static QColor background();

    // The picture a die shows: die d shows AniDice(DiceFrame(d)), still or rolling.
    // Frame 1..24 of the tumbling die, as the frame model of game/dice_frames.h lays them out:
    // each resting frame shows its FrameFace uppermost and the three frames after it turn the
    // die over towards the next group's face (after frame 24 comes frame 1 again), so stepping
    // forward rolls it and stepping backward rolls it back. A null pixmap for any other number.
    QPixmap AniDice(int frame, qreal devicePixelRatio = 1.0);
    // Cup 1 and cup 2 are tilted to either side; shown in turn they shake. Null for any other.
    QPixmap Cup(int which, qreal devicePixelRatio = 1.0);
    // A bold arrow pointing left, on a transparent background.
    QPixmap Arrow1(qreal devicePixelRatio = 1.0);

    // Where the flat part of the uppermost face lies in every resting frame, in device-independent
    // pixels: the pips that give the die its value are inside this outline.
    static QPolygonF dieTopFace();

private:
    struct Set {
        std::array<QPixmap, kDieFrames> dice;
        std::array<QPixmap, kCups> cups;
        QPixmap arrow;
    };
    Set& set(qreal devicePixelRatio);

    std::map<int, Set> m_sets; // by device pixel ratio in hundredths
};

} // namespace quintabble::ui
