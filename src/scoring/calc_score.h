#pragma once
// Line scoring: one pass scores the selected line of the `Player`'s column ("ME" for the human,
// anything else for the computer) from the dice, with the bonuses and all totals, and writes the
// score message into Message(2) (and the extra bonus message into Message(3)).

#include "game/game_screen_model.h"

namespace quintabble {

void CalcScore(GameScreenModel& model);

} // namespace quintabble
