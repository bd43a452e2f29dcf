#pragma once
// The die's pictures: the tumble of frames 1..24 and the outline of the uppermost face.

#include <QImage>
#include <QPolygonF>

namespace quintabble::ui::pictures {

// Frame 1..24 of the tumbling die, drawn with its shadow on the game screen's background.
QImage drawDie(int frame, qreal ratio);
// The flat part of the uppermost face of a resting frame, in device-independent pixels.
QPolygonF dieTopFace();

} // namespace quintabble::ui::pictures
