/*
 * Hands out the game screen's pictures. Each one is drawn the first time it is asked for at a
 * given device pixel ratio and kept in that ratio's set. AniDice, Cup and Arrow1 follow one
 * pattern: find the slot in set(), draw into it if its pixmap is still null, then return it.
 */
#include "game/qt/artwork.h"

#include "game/qt/pictures/arrow_picture.h"
#include "game/qt/pictures/cup_picture.h"
#include "game/qt/pictures/die_picture.h"
#include "game/qt/pictures/soft_shadow.h"
#include "platform/qt/palette.h"

namespace quintabble::ui {

using pictures::finished;

QColor Graphics::background() { return palette::kGameFace; }

// Ratios are keyed in hundredths, so 1.0 and 1.25 use sets 100 and 125; the map's operator[] makes
// an empty set the first time a ratio is seen.
Graphics::Set& Graphics::set(qreal devicePixelRatio) { return m_sets[qRound(devicePixelRatio * 100)]; }

QPixmap Graphics::AniDice(int frame, qreal devicePixelRatio) {
    // Frames are numbered from 1, so frame 1 is kept in dice[0].
    if (frame < 1 || frame > kDieFrames) return {};
    QPixmap& picture = set(devicePixelRatio).dice[std::size_t(frame - 1)];
    if (picture.isNull()) picture = finished(pictures::drawDie(frame, devicePixelRatio), devicePixelRatio);
    return picture;
}

QPixmap Graphics::Cup(int which, qreal devicePixelRatio) {
    if (which < 1 || which > kCups) return {};
    QPixmap& picture = set(devicePixelRatio).cups[std::size_t(which - 1)];
    if (picture.isNull()) picture = finished(pictures::drawCup(which, devicePixelRatio), devicePixelRatio);
    return picture;
}

QPixmap Graphics::Arrow1(qreal devicePixelRatio) {
    QPixmap& picture = set(devicePixelRatio).arrow;
    if (picture.isNull()) picture = finished(pictures::drawArrow(devicePixelRatio), devicePixelRatio);
    return picture;
}

QPolygonF Graphics::dieTopFace() { return pictures::dieTopFace(); }

} // namespace quintabble::ui
