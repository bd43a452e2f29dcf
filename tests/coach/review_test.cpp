// A played turn judged against the best play: worked by hand where only Chance is open, and a
// turn of best decisions costs nothing.

#include "test_table.h"

#include "coach/review.h"
#include "scoring/line_scoring.h"

#include <gtest/gtest.h>

using namespace quintabble;
using namespace quintabble::coach;
using quintabble::testing::testTable;

namespace {

// Every line but Chance scored, 21 points on the card; row 15 scored 0.
Column onlyChanceOpen() {
    Column c{};
    for (int face = 1; face <= 6; ++face) c[face] = std::to_string(face);
    for (int line = 10; line <= 15; ++line) c[line] = "0";
    return c;
}

Column scored(const Column& before, const Dice& dice, int line) {
    DiceValues values{};
    std::copy(dice.begin(), dice.end(), values.begin() + 1);
    return scoreLine(before, values, line).column;
}

constexpr Hold kNone{};
constexpr Hold kAll{true, true, true, true, true};

} // namespace

TEST(JudgeTurn, OnlyChanceOpenByHand) {
    // Each die is worth 14/3 with three rolls to come, 4.25 with two, 3.5 with one.
    TurnRecord turn;
    turn.before = onlyChanceOpen();
    turn.rolls = {{1, 4, 5, 6, 2}, {6, 6, 1, 1, 3}, {6, 6, 2, 3, 5}};
    turn.holds = {kNone, {true, true, false, false, false}};
    turn.line = Row::Chance;
    turn.after = scored(turn.before, turn.rolls.back(), 16);

    const JudgedTurn judged = judgeTurn(testTable(), turn);
    EXPECT_NEAR(judged.expectedBefore, 21 + 70.0 / 3, 1e-4);
    ASSERT_EQ(judged.decisions.size(), 3u);
    // Rolling all five again gives away the 5 and the 6: 11 kept against 2 x 4.25.
    const JudgedDecision& first = judged.decisions[0];
    EXPECT_EQ(first.roll, 1);
    EXPECT_EQ(first.best.hold, (Hold{false, false, true, true, false}));
    EXPECT_NEAR(first.chosen.expected, 21 + 5 * 4.25, 1e-4);
    EXPECT_NEAR(first.cost(), 11 - 2 * 4.25, 1e-4);
    // Keeping the sixes is the best there is; so is the only open line.
    EXPECT_NEAR(judged.decisions[1].cost(), 0, 1e-9);
    EXPECT_EQ(judged.decisions[2].roll, 3);
    EXPECT_EQ(judged.decisions[2].chosen.line, 16);
    EXPECT_NEAR(judged.decisions[2].chosen.expected, 21 + 22, 1e-4);
    EXPECT_NEAR(judged.cost, 2.5, 1e-4);
}

TEST(JudgeTurn, StandingOnARollAndTheWrongLine) {
    // A new card, a high straight at once: standing is best, but scored on Chance it costs what
    // the advisor says the two lines differ by.
    TurnRecord turn;
    turn.rolls = {{2, 3, 4, 5, 6}};
    turn.holds = {kAll};
    turn.line = Row::Chance;
    turn.after = scored(turn.before, turn.rolls[0], 16);
    const JudgedTurn judged = judgeTurn(testTable(), turn);
    ASSERT_EQ(judged.decisions.size(), 2u);
    const TurnAdvisor advisor(testTable(), readColumn(Column{}));
    EXPECT_EQ(judged.decisions[0].best.hold, kAll);
    EXPECT_EQ(judged.decisions[0].cost(), 0);
    EXPECT_EQ(judged.decisions[1].best.line, 14);
    EXPECT_EQ(judged.decisions[1].cost(),
              advisor.lineExpected(turn.rolls[0], 14) - advisor.lineExpected(turn.rolls[0], 16));
    EXPECT_GT(judged.cost, 5);
}

TEST(JudgeSide, BestPlayCostsNothingAndTheTotalsAddUp) {
    // Thirteen turns played as the advisor says, with fixed dice, then one line spoiled.
    std::vector<TurnRecord> turns;
    Column column{};
    const Dice rolls[] = {{3, 3, 5, 1, 6}, {2, 2, 2, 4, 6}, {1, 2, 3, 4, 4}};
    for (int t = 0; t < kLines; ++t) {
        TurnRecord turn;
        turn.before = column;
        const TurnAdvisor advisor(testTable(), readColumn(column));
        Choice choice;
        for (int roll = 1; roll <= 3 && choice.line == 0; ++roll) {
            Dice dice = rolls[(t + roll) % 3];
            if (roll > 1)
                for (int d = 0; d < kDice; ++d)
                    if (choice.hold[d]) dice[d] = turn.rolls.back()[d];
            turn.rolls.push_back(dice);
            choice = advisor.best(dice, roll);
            if (roll < 3) turn.holds.push_back(choice.hold);
        }
        turn.line = choice.line;
        column = turn.after = scored(column, turn.rolls.back(), choice.line);
        turns.push_back(turn);
    }
    const JudgedSide best = judgeSide(testTable(), turns);
    ASSERT_EQ(best.turns.size(), 13u);
    EXPECT_EQ(best.cost, 0);
    EXPECT_EQ(best.finalTotal, column[Row::GrandTotal].value());
    EXPECT_NEAR(best.turns[0].expectedBefore, testTable().value(CardState{}), 1e-3);
    EXPECT_EQ(best.turns.back().decisions.back().chosen.expected, best.turns.back().decisions.back().best.expected);

    // The last turn scores its only open line whatever it does; spoil an earlier line choice.
    TurnRecord& spoilt = turns[5];
    const JudgedTurn before = judgeTurn(testTable(), spoilt);
    const TurnAdvisor advisor(testTable(), readColumn(spoilt.before));
    for (const Choice& other : advisor.choices(spoilt.finalDice(), 3))
        if (other.line != spoilt.line && other.expected < before.decisions.back().best.expected - 1) {
            spoilt.line = other.line;
            break;
        }
    const JudgedTurn after = judgeTurn(testTable(), spoilt);
    EXPECT_NEAR(after.cost,
                advisor.best(spoilt.finalDice(), 3).expected - advisor.lineExpected(spoilt.finalDice(), spoilt.line),
                1e-9);
    EXPECT_GT(after.cost, 1);
}
