#pragma once
// The game told in words, for a player who follows it by ear: a message line as it is spoken,
// the dice of a roll, what the PC keeps, a die held or let go, the line choice's preview, the
// final totals. The screen reader hears these; the captions on screen stay as they are.

#include "game/game_screen_model.h"

#include <string>
#include <string_view>

namespace quintabble {

// A message line without its rows of stars and doubled blanks: "*****    YOUR  TURN    *****"
// is said "YOUR TURN".
std::string spokenLine(std::string_view message);
// The five faces in die order: "3, 5, 5, 2, 6".
std::string facesText(const DiceValues& dice);
// "You rolled 3, 5, 5, 2, 6" or "PC rolled ...".
std::string rolledSentence(Side side, const DiceValues& dice);
// What the PC keeps after a roll: "PC keeps 5, 5", "PC keeps all five"; "" when it keeps none
// (the message line says so).
std::string keptSentence(const DiceValues& dice, const Arr1<bool, kDice>& held);
// A die the player holds or lets go: "Die 3: five, held" or "Die 3: five, not held".
std::string holdSentence(int die, int face, bool held);
// The dice as they rest, with the held ones named: "3, 5, 5, 2, 6; dice 2 and 3 held".
std::string diceSummary(const DiceValues& dice, const Arr1<bool, kDice>& held);
// What line `row` would give the player with the dice now: "scores 9", "scores 50 and 100 for
// the extra Quintabble", "scores 12 and the bonus of 35".
std::string previewText(const Column& before, const DiceValues& dice, int row);
// "Final totals: you 245, PC 230".
std::string finalTotals(const Scorecard& card);

// A face as a word: "one" ... "six"; "" for anything else.
std::string_view faceWord(int face);

} // namespace quintabble
