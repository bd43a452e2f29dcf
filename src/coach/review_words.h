#pragma once
// The game review in words: what the player did in a turn, the best choice at each point where
// the player chose, a judged turn in detail and the verdict on the whole game. Plain text, the
// same for the screen and for a screen reader.

#include "coach/review.h"

#include <string>

namespace quintabble::coach {

// What the player did: the dice kept after each roll rolled on from, then the line with its
// points and any bonus the turn earned ("4 4 › THREES 6 +35"); the parts joined by " › ".
std::string playedText(const TurnRecord& turn);
// The best choice at each point where the player chose, each with the dice the player really
// had there (not a chain of best choices: after the first, the dice are those the player's own
// keeping brought): the dice worth keeping, or standing and the line; then the line worth scoring
// with the last roll. The parts joined by " | ".
std::string bestText(const JudgedTurn& turn);
// Expected points given away, never below 0 ("3.1").
std::string costText(double cost);
// All five dice ("4 4 5 1 3").
std::string diceText(const Dice& dice);

} // namespace quintabble::coach
