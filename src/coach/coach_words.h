#pragma once
// The coach's advice in words: an expected total, the dice kept, a choice and the hint's note. The
// game screen's hint and the game's review say their numbers with these.

#include "coach/hint.h"

#include <string>

namespace quintabble::coach {

// An expected total as it is shown: one decimal.
std::string expectedText(double expected);
// The faces of the dice kept, in die order: "6 6 3".
std::string keptFaces(const Dice& dice, const Hold& hold);
// A choice: "keep 6 6 3", "roll all five again", "keep all five and score FULL HOUSE" ("keep all
// five" when it names no line: a player's standing, judged before the line is), or
// (`choice.line` after the rolling) "score CHANCE".
std::string choiceText(const Dice& dice, const Choice& choice, bool rollingOver);
// The hint's two lines: the best choice with its expected total, then the next ones.
std::string hintText(const Hint& hint);

} // namespace quintabble::coach
