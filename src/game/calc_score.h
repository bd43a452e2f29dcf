#pragma once
// CalcScore: one scoring pass on the game screen. It scores the dice on `SelectedLine` of the
// `Player`'s column and writes the result into the screen's model: the column's cells, the
// working copy `CardWork`, `FaceCount`, `LineScore`, `ExtraBonus`, the score message in Message(2)
// and, only when the extra bonus is earned, its message in Message(3). The human's pass starts
// from the snapshot `UserCard`, so every preview starts afresh; the computer's from its cells.
//
// It works on the model, not on the game's state: the preview is the screen's alone until the
// player confirms it. The turn code shows its state on the model before the pass and takes the
// column the pass wrote (`CardWork`) as its own once the line is final.

#include "game/game_screen_model.h"

namespace quintabble {

void CalcScore(GameScreenModel& model);

} // namespace quintabble
