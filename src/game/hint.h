#pragma once
// The coach's hint in the player's turn: the best decision the player can take now, and the
// expected final grand total of the best few. It is asked for and never acted on: working it out
// changes nothing of the game.

#include "coach/advice.h"
#include "game/game.h"

#include <optional>
#include <string>
#include <vector>

namespace quintabble {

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
    coach::Dice dice{};  // the dice the hint is for
    double expected = 0; // the expected final total under the best play from here
    // The best few choices, best first; none before the first roll.
    std::vector<coach::Choice> options;
    // The best choice: the dice worth keeping (all five: stand and score `line`), or the line.
    coach::Hold keep{};
    int line = 0;
};

// The hint for the decision the game waits for, or nothing when it waits for none of the
// player's (or the player's column is none a game can make).
std::optional<Hint> hintFor(const Game& game, const coach::StrategyTable& table);

// The dice to mark for keeping `keep` (a choice of dice by their faces): of dice that show the
// same face, the held ones first, so that a marked die is one the player may already hold.
coach::Hold heldFirst(const coach::Dice& dice, const coach::Hold& keep, const Arr1<bool, kDice>& held);

// --- in words ---------------------------------------------------------------------------------
// An expected total as it is shown: one decimal.
std::string expectedText(double expected);
// The faces of the dice kept, in die order: "6 6 3".
std::string keptFaces(const coach::Dice& dice, const coach::Hold& hold);
// A choice: "keep 6 6 3", "roll all five again", "keep all five and score FULL HOUSE" ("keep all
// five" when it names no line: a player's standing, judged before the line is), or
// (`choice.line` after the rolling) "score CHANCE".
std::string choiceText(const coach::Dice& dice, const coach::Choice& choice, bool rollingOver);
// The hint's two lines: the best choice with its expected total, then the next ones.
std::string hintText(const Hint& hint);

} // namespace quintabble
