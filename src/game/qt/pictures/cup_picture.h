#pragma once
// The dice cup, tilted to one side (1) or the other (2): shown in turn, the two shake it.

#include <QImage>

namespace quintabble::ui::pictures {

QImage drawCup(int which, qreal ratio);

} // namespace quintabble::ui::pictures
