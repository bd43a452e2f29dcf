#pragma once
// The coach's hint in the player's turn: the best decision the player can take at this point of
// the turn, and the expected final grand total of the best few. It is asked for and never acted
// on: working it out changes nothing of the game.

#include "coach/advice.h"

#include <optional>
#include <vector>

namespace quintabble::coach {

// How many choices a hint shows: the best and the next ones.
constexpr int kHintChoices = 3;

struct Hint {
    enum class Kind {
        FirstRoll, // before the turn's first roll: only the turn's expected total
        Keep,      // after roll 1 or 2: the dice worth keeping
        Line,      // the rolling is over: the line worth scoring
    };
    Kind kind = Kind::FirstRoll;
    int roll = 0;        // Keep: the roll the dice come from, 1 or 2
    Dice dice{};         // the dice the hint is for
    double expected = 0; // the expected final total under the best play from here
    // The best few choices, best first; none before the first roll.
    std::vector<Choice> options;
    // The best choice: the dice worth keeping (all five: stand and score `line`), or the line.
    Hold keep{};
    int line = 0;
};

// Where the player's turn stands when a hint is asked for: the column as it was before any line
// was tried, the dice and the dice held, how many rolls are made (0 before the first) and whether
// the rolling is over and a line is chosen.
struct TurnPoint {
    const Column& column;
    const DiceValues& dice;
    const Arr1<bool, kDice>& held;
    int rollsMade = 0;
    bool rollingOver = false;
};

// The hint at that point, or nothing when the column is none a game can make or is full.
std::optional<Hint> hintAt(const StrategyTable& table, const TurnPoint& point);

// The dice to mark for keeping `keep` (a choice of dice by their faces): of dice that show the
// same face, the held ones first, so that a marked die is one the player may already hold.
Hold heldFirst(const Dice& dice, const Hold& keep, const Arr1<bool, kDice>& held);

} // namespace quintabble::coach
