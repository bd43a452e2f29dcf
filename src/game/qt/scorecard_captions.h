#pragma once
// The captions of the game screen's scorecard: where each stands and in which colour, and the
// words a screen reader uses for a row (its caption and the note beside it).

#include "scoring/row_captions.h"

#include <QColor>
#include <QString>

namespace quintabble {

struct Caption {
    int row;
    int left;
    int width;
    const char* text;
    QColor color;
};

// The captions of the scorecard rows; row 15's product name is set
// apart, in a larger face, by the screen itself.
extern const Caption kCaptions[28];

// The caption that names a scorecard row (the left one) and the note beside it, if any.
QString rowCaption(int row);
QString rowNote(int row);

} // namespace quintabble
