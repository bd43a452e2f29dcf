#pragma once
// The coach's words on the screens, in the player's language: the names of the scorecard's lines,
// the expected totals, the choices and the hint's note. The engine words the same things in
// English for the engine tool (coach_words.h); these are made from the same facts, not from those
// English texts.

#include "coach/hint.h"

#include <QString>

namespace quintabble::coach {

// The caption of scorecard row `row` (1-19): the name of its line wherever a screen names it.
QString rowCaptionText(int row);
// An expected total or a cost: one decimal, as the language writes it ("231.4", "231,4").
QString expectedNumber(double value);
// How a choice is put.
enum class Wording {
    Advice,    // what to do: "keep 6 6 3", "score CHANCE"
    PlayerDid, // what the player did: "you keep 6 6 3", "you score CHANCE"
};
QString choiceWords(const Dice& dice, const Choice& choice, bool rollingOver, Wording wording);
// The hint's note: the best choice with its expected total, then the next ones on a second line.
QString hintWords(const Hint& hint);

} // namespace quintabble::coach
