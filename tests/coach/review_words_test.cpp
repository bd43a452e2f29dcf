// The game review's words, worked by hand: what a turn played, the best choices, the costs.

#include "coach/review_words.h"

#include <gtest/gtest.h>

using namespace quintabble;
using namespace quintabble::coach;

namespace {

// A hold of all five dice: line() uses it, so a choice that scores a line keeps every die.
constexpr Hold kAll{true, true, true, true, true};

// keep() makes a choice that names no line (row 0) and keeps the given dice, while line() makes
// one that scores the given row.
Choice keep(Hold hold) { return Choice{hold, 0, 0}; }
Choice line(int row) { return Choice{kAll, row, 0}; }

} // namespace

TEST(ReviewWords, PlayedTextNamesTheKeptDiceThenTheLineAndItsBonuses) {
    struct Case {
        const char* what;
        Column before;
        TurnRecord turn;
        std::string expected;
    };
    // Three of each face but threes gives 3 + 6 + 12 + 15 + 18 = 54, so the 9 from three threes
    // reaches 63 and earns the +35.
    Column nearBonus{}; // 54 in the upper section without the threes: nine more earn the bonus
    for (const int face : {1, 2, 4, 5, 6}) nearBonus[face] = std::to_string(3 * face);
    TurnRecord kept;
    kept.rolls = {{3, 3, 1, 2, 6}, {3, 3, 3, 5, 6}};
    // One hold between the two rolls, the first two dice of the first roll: the text names 3 3,
    // and the threes of the second roll score 9.
    kept.holds = {{true, true, false, false, false}};
    kept.line = 3;
    TurnRecord stood;
    stood.rolls = {{2, 3, 4, 5, 6}};
    stood.holds = {kAll};
    stood.line = Row::HighStraight;
    TurnRecord unscored = kept;
    unscored.line = 0;
    TurnRecord keptNothing;
    keptNothing.rolls = {{1, 2, 2, 4, 6}, {6, 5, 4, 3, 1}};
    keptNothing.holds = {Hold{}};
    keptNothing.line = Row::LowStraight;
    const Case cases[] = {
        {"kept two, scored the threes", Column{}, kept, "3 3 \u203a THREES 9"},
        {"the threes fill the upper section past 63", nearBonus, kept, "3 3 \u203a THREES 9 +35"},
        {"stood on the first roll: only the line", Column{}, stood, "HIGH STRAIGHT 40"},
        {"no line yet", Column{}, unscored, "3 3"},
        {"kept none", Column{}, keptNothing, "none \u203a LOW STRAIGHT 30"},
    };
    // Each case is copied so that its column can be set as the turn's state before scoring.
    for (Case c : cases) {
        c.turn.before = c.before;
        EXPECT_EQ(playedText(c.turn), c.expected) << c.what;
    }
}

TEST(ReviewWords, BestTextNamesEachBestChoiceAndAStandsLineOnce) {
    JudgedTurn keptTwice;
    keptTwice.decisions = {{1, {6, 6, 2, 3, 4}, keep({}), keep({true, true, false, false, false})},
                           {2, {6, 6, 1, 1, 2}, keep({}), keep({})},
                           {3, {6, 6, 5, 5, 5}, line(12), line(6)}};
    EXPECT_EQ(bestText(keptTwice), "6 6 | none | SIXES");

    JudgedTurn stood;
    // A line as the best choice on roll 1 reads as a stand.
    stood.decisions = {{1, {2, 2, 5, 5, 5}, keep({}), line(12)}, {3, {2, 2, 5, 5, 5}, line(12), line(12)}};
    EXPECT_EQ(bestText(stood), "stand: FULL HOUSE") << "the line after a stand on the same dice is not named twice";

    JudgedTurn stoodOnOtherDice = stood;
    stoodOnOtherDice.decisions[1].dice = {2, 2, 5, 5, 6};
    stoodOnOtherDice.decisions[1].best = line(16);
    EXPECT_EQ(bestText(stoodOnOtherDice), "stand: FULL HOUSE | CHANCE");
}

TEST(ReviewWords, CostsAreNeverBelowZeroAndDiceAreAllFive) {
    EXPECT_EQ(costText(3.14), "3.1");
    EXPECT_EQ(costText(-0.2), "0.0") << "a choice better than the best by rounding costs nothing";
    EXPECT_EQ(diceText({4, 4, 5, 1, 3}), "4 4 5 1 3");
}
