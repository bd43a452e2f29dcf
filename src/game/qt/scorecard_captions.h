#pragma once
// The captions of the game screen's scorecard: where each stands and in which colour, and the
// words a screen reader uses for a row (its caption and the note beside it), in the player's
// language.

#include "platform/qt/translatable.h"
#include "scoring/row_captions.h"

#include <QColor>
#include <QString>

namespace quintabble {

struct Caption {
    int row;
    int left;
    int width;
    Translatable text; // the English caption and its translation's identifier (none for a row's own caption)
    QColor color;
};

// The captions of the scorecard rows; the five-of-a-kind row's product name is set
// apart, in a larger face, by the screen itself.
extern const Caption kCaptions[28];

// The least room between a row's caption and the note beside it, in pixels.
constexpr int kNoteGap = 6;

// A caption as the screen shows it.
QString captionText(const Caption& caption);
// The caption that names a scorecard row (the left one) and the note beside it, if any.
QString rowCaption(int row);
QString rowNote(int row);
// The player's column heading, which also names the player's score cells.
QString youCaption();

} // namespace quintabble
