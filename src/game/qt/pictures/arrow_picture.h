#pragma once
// The arrow that points at the computer's scored line.

#include <QImage>

namespace quintabble::ui::pictures {

// A bold arrow pointing left, on a transparent background.
QImage drawArrow(qreal ratio);

} // namespace quintabble::ui::pictures
