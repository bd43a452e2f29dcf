// Advice from a column: reading the column, hand-checked choices, and every choice's expected
// total against the plain average over every ordered roll of the dice left free.

#include "test_table.h"

#include "coach/advice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>

using namespace quintabble;
using namespace quintabble::coach;
using quintabble::testing::testTable;

namespace {

// A column with the given lines; totals rows left blank (the coach works them out).
Column column(std::initializer_list<std::pair<int, const char*>> cells) {
    Column c{};
    for (const auto& [row, text] : cells) c[row] = text;
    return c;
}

// Every scorable line but Chance scored (ones to sixes one die each, lower lines zero, row 15 as
// given): 21 points on the card before row 15.
Column onlyChanceOpen(const char* fiveOfAKind) {
    return column({{1, "1"},
                   {2, "2"},
                   {3, "3"},
                   {4, "4"},
                   {5, "5"},
                   {6, "6"},
                   {10, "0"},
                   {11, "0"},
                   {12, "0"},
                   {13, "0"},
                   {14, "0"},
                   {15, fiveOfAKind}});
}

TEST(ReadColumn, StateAndPointsFromTheLines) {
    struct Case {
        Column column;
        std::uint16_t filled;
        int upper;
        bool ready;
        long scored;
    };
    const Case cases[] = {
        {Column{}, 0, 0, false, 0},
        // The totals rows are worked out from the lines, whatever they say.
        {column({{6, "30"}, {7, "99"}, {19, "1"}}), 1u << lineBit(6), 30, false, 30},
        // 63 or more: capped, and the bonus counts.
        {column({{4, "20"}, {5, "25"}, {6, "30"}}), 0b111000, 63, false, 75 + 35},
        {column({{15, "150"}, {13, "30"}}), 1u << lineBit(15) | 1u << lineBit(13), 0, true, 180},
        {column({{15, "0"}}), 1u << lineBit(15), 0, false, 0},
    };
    for (const Case& c : cases) {
        const ColumnReading reading = readColumn(c.column);
        EXPECT_EQ(reading.problem, "");
        EXPECT_EQ(reading.state, (CardState{c.filled, c.upper, c.ready}));
        EXPECT_EQ(reading.scored, c.scored);
    }
}

TEST(ReadColumn, ScoresNoGameCanWriteAreRefused) {
    for (const Column& c : {column({{1, "7"}}), column({{6, "36"}}), column({{12, "20"}}), column({{15, "100"}}),
                            column({{14, "30"}}), column({{16, "4"}}), column({{10, "3x"}})})
        EXPECT_NE(readColumn(c).problem, "");
    EXPECT_EQ(readColumn(column({{1, "7"}})).problem, "line 1 holds \"7\", which it cannot score");
}

TEST(TurnAdvisor, OnlyChanceOpenKeepsTheHighDice) {
    const TurnAdvisor advisor(testTable(), readColumn(onlyChanceOpen("0")));
    EXPECT_NEAR(advisor.expected(), 21 + 70.0 / 3, 1e-4);
    const Dice dice{1, 4, 5, 6, 2};
    // Two rolls left are worth 4.25 a die: keep the 5 and the 6.
    const Choice first = advisor.best(dice, 1);
    EXPECT_EQ(first.hold, (Hold{false, false, true, true, false}));
    EXPECT_EQ(first.line, 0);
    EXPECT_NEAR(first.expected, 21 + 11 + 3 * 4.25, 1e-4);
    // One roll left is worth 3.5: keep the 4 as well.
    const Choice second = advisor.best(dice, 2);
    EXPECT_EQ(second.hold, (Hold{false, true, true, true, false}));
    EXPECT_NEAR(second.expected, 21 + 15 + 2 * 3.5, 1e-4);
    const std::vector<Choice> last = advisor.choices(dice, 3);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].line, 16);
    EXPECT_EQ(last[0].hold, (Hold{true, true, true, true, true}));
    EXPECT_NEAR(last[0].expected, 21 + 18, 1e-4);
}

TEST(TurnAdvisor, FiveOfAKindWithTheBonusReadyTakesTheExtraBonus) {
    // Row 15 at 50 and only the straights open: five 2s stand, a joker worth 40 and 100 more.
    const Column c = column({{1, "1"},
                             {2, "2"},
                             {3, "3"},
                             {4, "4"},
                             {5, "5"},
                             {6, "6"},
                             {10, "0"},
                             {11, "0"},
                             {12, "0"},
                             {15, "50"},
                             {16, "5"}});
    const TurnAdvisor advisor(testTable(), readColumn(c));
    const Dice twos{2, 2, 2, 2, 2};
    const Choice first = advisor.best(twos, 1);
    EXPECT_EQ(first.hold, (Hold{true, true, true, true, true}));
    EXPECT_EQ(first.line, 14);
    const CardState after{static_cast<std::uint16_t>(kAllFilled & ~(1u << lineBit(13))), 21, true};
    EXPECT_NEAR(first.expected, 76 + 100 + 40 + testTable().value(after), 1e-3);
    EXPECT_NEAR(
        advisor.lineExpected(twos, 13),
        76 + 100 + 30 +
            testTable().value(CardState{static_cast<std::uint16_t>(kAllFilled & ~(1u << lineBit(14))), 21, true}),
        1e-3);
}

TEST(TurnAdvisor, AFullColumnHasNoChoices) {
    Column full = onlyChanceOpen("50");
    full[16] = "20";
    const TurnAdvisor advisor(testTable(), readColumn(full));
    EXPECT_TRUE(advisor.choices({1, 2, 3, 4, 5}, 1).empty());
    EXPECT_EQ(advisor.expected(), 21 + 50 + 20);
}

// Choices of equal worth come out of the table's rounding a few millionths apart; they keep their
// fixed order: more dice held first, then (standing on the dice) the lower line.
TEST(TurnAdvisor, ChoicesOfEqualWorthKeepTheirOrder) {
    struct Case {
        const char* what;
        Column column;
        Dice dice;
        int roll;
        Choice first, second;
    };
    const Case cases[] = {
        // Only TWOS, THREES and LOW STRAIGHT open: keeping 6 5 4 3 and rolling scores LOW
        // STRAIGHT whatever comes, just as standing on the dice does.
        {"standing on LOW STRAIGHT, or rolling one die for it",
         column({{1, "3"},
                 {4, "4"},
                 {5, "0"},
                 {6, "0"},
                 {10, "6"},
                 {11, "0"},
                 {12, "0"},
                 {14, "40"},
                 {15, "250"},
                 {16, "8"}}),
         {6, 5, 6, 4, 3},
         1,
         {{true, true, true, true, true}, 13, 0},
         {{true, true, false, true, true}, 0, 0}},
        // LOW STRAIGHT the last open line: 30 points whatever is rolled, exactly.
        {"the last line certain either way",
         [] {
             Column c = onlyChanceOpen("0");
             c[Row::LowStraight] = "";
             c[Row::Chance] = "20";
             return c;
         }(),
         {1, 2, 3, 4, 6},
         2,
         {{true, true, true, true, true}, 13, 41 + 30},
         {{true, true, true, true, false}, 0, 41 + 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TurnAdvisor advisor(testTable(), readColumn(c.column));
        const std::vector<Choice> choices = advisor.choices(c.dice, c.roll);
        ASSERT_GE(choices.size(), 3u);
        EXPECT_EQ(choices[0].hold, c.first.hold);
        EXPECT_EQ(choices[0].line, c.first.line);
        EXPECT_EQ(choices[1].hold, c.second.hold);
        EXPECT_EQ(choices[1].line, c.second.line);
        EXPECT_NEAR(choices[0].expected, choices[1].expected, 1e-4);
        if (c.first.expected != 0) {
            EXPECT_NEAR(choices[0].expected, c.first.expected, 1e-4);
        }
        // The next choice is worth less, by more than rounding.
        EXPECT_LT(choices[2].expected, choices[1].expected - 1e-3);
        const Choice best = advisor.best(c.dice, c.roll);
        EXPECT_EQ(best.hold, c.first.hold);
        EXPECT_EQ(best.line, c.first.line);
    }
}

// The columns and dice the averages below are checked on: a new card, a column near the upper
// bonus, and one with the extra bonus ready.
struct Position {
    Column column;
    Dice dice;
};
const Position kPositions[] = {
    {Column{}, {6, 6, 2, 5, 6}},
    {column({{4, "16"}, {5, "20"}, {6, "18"}, {12, "25"}, {16, "22"}}), {1, 2, 3, 4, 6}},
    {column({{1, "3"}, {3, "9"}, {15, "50"}, {13, "30"}, {11, "0"}, {10, "24"}, {2, "6"}}), {3, 3, 4, 4, 1}},
    {column({{1, "3"}, {3, "9"}, {15, "50"}, {13, "30"}, {11, "0"}, {10, "24"}, {2, "6"}}), {5, 5, 5, 5, 5}},
};

// Every ordered roll of the dice not held, each as likely: the mean of `worth` over them.
template <class Worth> double meanOverRolls(const Dice& dice, const Hold& hold, const Worth& worth) {
    int free = 0;
    for (const bool held : hold) free += held ? 0 : 1;
    const int outcomes = static_cast<int>(std::pow(6, free));
    double sum = 0;
    for (int code = 0; code < outcomes; ++code) {
        Dice next = dice;
        for (int d = 0, c = code; d < kDice; ++d)
            if (!hold[d]) {
                next[d] = c % 6 + 1;
                c /= 6;
            }
        sum += worth(next);
    }
    return sum / outcomes;
}

TEST(TurnAdvisor, AHoldIsWorthTheMeanOfTheBestPlayAfterTheNextRoll) {
    for (const auto& [c, dice] : kPositions) {
        const TurnAdvisor advisor(testTable(), readColumn(c));
        for (const int roll : {1, 2}) {
            const std::vector<Choice> choices = advisor.choices(dice, roll);
            std::set<std::multiset<int>> kept;
            for (const Choice& choice : choices) {
                std::multiset<int> held;
                for (int d = 0; d < kDice; ++d)
                    if (choice.hold[d]) held.insert(dice[d]);
                EXPECT_TRUE(kept.insert(held).second) << "the same dice kept twice";
                EXPECT_EQ(choice.expected, advisor.holdExpected(dice, roll, choice.hold));
                if (held.size() == kDice) {
                    EXPECT_EQ(choice.expected, advisor.best(dice, 3).expected);
                    EXPECT_EQ(choice.line, advisor.best(dice, 3).line);
                    continue;
                }
                EXPECT_EQ(choice.line, 0);
                const double mean = meanOverRolls(
                    dice, choice.hold, [&](const Dice& next) { return advisor.best(next, roll + 1).expected; });
                EXPECT_NEAR(choice.expected, mean, 1e-3);
            }
            // Best first; choices of equal worth (apart by the table's rounding) in their own order.
            EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
                return a.expected > b.expected + 2.5e-4;
            }));
        }
    }
}

TEST(TurnAdvisor, TheTurnIsWorthTheMeanOfTheBestPlayAfterTheFirstRoll) {
    for (const Position& p : std::span(kPositions).first(3)) { // three different columns
        const TurnAdvisor advisor(testTable(), readColumn(p.column));
        const double mean = meanOverRolls(Dice{1, 1, 1, 1, 1}, Hold{},
                                          [&](const Dice& dice) { return advisor.best(dice, 1).expected; });
        EXPECT_NEAR(advisor.expected(), mean, 1e-3);
    }
}

} // namespace
