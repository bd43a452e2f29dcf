#pragma once
// The computer's rules as functions of values. After each roll its column, the dice, which roll
// of the turn it is and the round give the turn facts (the assessment) and a decision: the line
// it scores now, or none while it rolls on, and the dice it keeps. After a third roll with no
// line chosen, the end-of-turn choice picks the line that does least harm.
//
// turn_facts.cpp:    the assessment (dice_markers.h: the marker operations the rules keep dice with);
// line_choice.cpp:   made-hand rules M1-M6 and the end-of-turn choice E1-E2;
// hold_strategy.cpp: draw rules D1-D29.
// The game's PCTurn paces these for a watcher; tools and tests call them directly.

#include "scoring/hand.h"
#include "scoring/scorecard.h"

namespace quintabble {

// Which of the turn's three rolls the dice come from.
enum class Roll { First = 1, Second = 2, Third = 3 };

// What the rules know of a roll, worked out afresh after every roll.
struct TurnFacts {
    FaceCounts FaceCount;
    // 1 for a face worth keeping for its own upper line or for three of a kind.
    Arr1<int, kFaces> FaceWanted{};
    // 1 for a face worth keeping for four of a kind.
    Arr1<int, kFaces> FourWanted{};
    // The upper total reached if every open upper line were scored with four dice of its face.
    int UpperForecast = 0;
    int BonusInReach = 0;
    // The lower and the higher face shown by exactly two dice; 0 for none.
    int PairLow = 0;
    int PairHigh = 0;
};

// What the computer makes of one roll.
struct Decision {
    TurnFacts facts;
    // The line it scores now; 0 while it rolls on.
    int line = 0;
    // The dice it keeps for the next roll: the "HELD" markers the rules show.
    Arr1<bool, kDice> held{};
};

// The assessment of a roll: the turn facts of `dice` on `column` in round `round` (1-13).
TurnFacts assess(const Column& column, const DiceValues& dice, int round);

// The made-hand rules, then, while no line is chosen and this is not the third roll, the draw
// rules. `column` has an open line.
Decision decide(const Column& column, const DiceValues& dice, Roll roll, int round);

// After a third roll on which no line was chosen: the line to score, always an open one.
int endOfTurnChoice(const Column& column, const TurnFacts& facts);

// A roll's whole decision: decide() and, after a third roll with no line chosen, the
// end-of-turn choice.
Decision chooseAfterRoll(const Column& column, const DiceValues& dice, Roll roll, int round);

} // namespace quintabble
