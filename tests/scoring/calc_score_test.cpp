// Line scoring: the score of each line for a hand, the messages, the extra five-of-a-kind bonus
// and its straight joker, the upper bonus and the totals, for both columns.

#include "game/game.h"
#include "scoring/calc_score.h"

#include <gtest/gtest.h>

#include <map>

using namespace quintabble;

namespace {

// A loaded game screen: its word tables are what the messages are spelled from.
struct Screen {
    // The scheduler is built from the clock and the game from the members above it, so this
    // declaration order has to stay: members are initialised in the order they are declared.
    VirtualClock clock;
    Scheduler scheduler{clock};
    // A fixed seed gives every Screen the same sequence of random numbers.
    SeededRandom random{1};
    Sound sound;
    ProgramState program;
    Game game{scheduler, random, sound, program};
    // The load runs in the constructor, before a test touches the model, so nothing a test sets up
    // is written over by it.
    Screen() { game.load(); }
};

// Starts from a value-initialised Column and writes each (row, text) pair in turn, so a repeated
// row keeps its last text and every row not given keeps the default that the checks compare with
// Column{}.
Column column(std::initializer_list<std::pair<int, const char*>> cells) {
    Column c{};
    for (const auto& [row, text] : cells) c[row] = text;
    return c;
}

// One scoring pass: the column before the pass, the five faces, the chosen line, then the expected
// line score, extra bonus, messages and any further rows to check.
struct ScoreCase {
    const char* what;
    Column card;
    std::array<int, 5> dice;
    int line;
    int lineScore;
    int extraBonus;
    const char* message2;
    const char* message3; // Message(3) held "KEEP" before the pass
    // Only the rows listed here are checked one by one; the test body adds the checks that hold
    // for every case.
    std::map<int, const char*> cells;
};

const std::array<int, 5> k33346{3, 3, 3, 4, 6};
const std::array<int, 5> kSixes{6, 6, 6, 6, 6};
const std::array<int, 5> kTwos{2, 2, 2, 2, 2};
const char* const kBonusText = "PLUS 100 FOR EXTRA QUINTABBLE";

// Worked totals: for "threes" on 3-3-3-4-6 the line scores 9 and rows 7, 9, 18 and 19 follow it,
// while in "ones" rows 7, 9 and 18 stay empty but row 19 still reads 0. In "upper total exactly
// 63", 3+6+9+12+15 = 45 plus 18 for three sixes makes 63, so row 8 gets 35 and row 9 reads 98. In
// "third 5oak", row 15 goes from 150 to 250 and row 19 adds the 10 from twos to reach 260.
const ScoreCase kCases[] = {
    {"ones",
     {},
     k33346,
     1,
     0,
     0,
     "SCORE  0 FOR NO ONES",
     "KEEP",
     {{1, "0"}, {7, ""}, {9, ""}, {17, ""}, {18, ""}, {19, "0"}}},
    {"threes",
     {},
     k33346,
     3,
     9,
     0,
     "SCORE  9 FOR THREE THREES",
     "KEEP",
     {{3, "9"}, {7, "9"}, {9, "9"}, {18, "9"}, {19, "9"}}},
    {"fours", {}, k33346, 4, 4, 0, "SCORE  4 FOR ONE FOUR", "KEEP", {{4, "4"}}},
    {"sixes", {}, k33346, 6, 6, 0, "SCORE  6 FOR ONE SIX", "KEEP", {{6, "6"}}},
    {"three of a kind",
     {},
     k33346,
     10,
     19,
     0,
     "SCORE  19 FOR THREE OF A KIND",
     "KEEP",
     {{10, "19"}, {7, ""}, {17, "19"}, {18, ""}, {19, "19"}}},
    {"four of a kind", {}, k33346, 11, 0, 0, "SCORE  0 FOR FOUR OF A KIND", "KEEP", {{11, "0"}, {17, ""}, {19, "0"}}},
    {"full house", {}, k33346, 12, 0, 0, "SCORE  0 FOR A FULL HOUSE", "KEEP", {{12, "0"}}},
    {"chance", {}, k33346, 16, 19, 0, "SCORE  19 FOR CHANCE", "KEEP", {{16, "19"}}},
    {"five sixes on sixes", {}, kSixes, 6, 30, 0, "SCORE  30 FOR FIVE SIXES", "KEEP", {{6, "30"}}},
    {"two twos", {}, {2, 5, 2, 1, 1}, 2, 4, 0, "SCORE  4 FOR TWO TWOS", "KEEP", {{2, "4"}}},

    // Five of a kind with row 15 open: no bonus.
    {"5oak, 15 open, on 12", {}, kSixes, 12, 25, 0, "SCORE  25 FOR A FULL HOUSE", "KEEP", {{12, "25"}, {15, ""}}},
    {"5oak, 15 open, on 10", {}, kSixes, 10, 30, 0, "SCORE  30 FOR THREE OF A KIND", "KEEP", {{10, "30"}}},
    {"5oak, 15 open, on 11", {}, kSixes, 11, 30, 0, "SCORE  30 FOR FOUR OF A KIND", "KEEP", {{11, "30"}}},
    {"5oak, 15 open, on 13", {}, kSixes, 13, 0, 0, "SCORE  0 FOR A LOW STRAIGHT", "KEEP", {{13, "0"}}},
    {"5oak, 15 open, on 14", {}, kSixes, 14, 0, 0, "SCORE  0 FOR A HIGH STRAIGHT", "KEEP", {{14, "0"}}},
    {"5oak, 15 open, on 15", {}, kSixes, 15, 50, 0, "SCORE  50 FOR QUINTABBLE", "KEEP", {{15, "50"}, {17, "50"}}},
    {"not five of a kind on 15", {}, k33346, 15, 0, 0, "SCORE  0 FOR QUINTABBLE", "KEEP", {{15, "0"}}},
    // Row 15 scored zero: never a bonus, never a joker.
    {"5oak, 15 is 0, on 13",
     column({{15, "0"}}),
     kTwos,
     13,
     0,
     0,
     "SCORE  0 FOR A LOW STRAIGHT",
     "KEEP",
     {{13, "0"}, {15, "0"}}},
    // Row 15 scored: 100 more on it, and the straights take the five of a kind as a joker.
    {"5oak, 15 is 50, on 13",
     column({{15, "50"}, {17, "50"}, {19, "50"}}),
     kTwos,
     13,
     30,
     100,
     "SCORE  30 FOR A LOW STRAIGHT",
     kBonusText,
     {{13, "30"}, {15, "150"}, {17, "180"}, {19, "180"}}},
    {"5oak, 15 is 50, on 14",
     column({{15, "50"}}),
     kTwos,
     14,
     40,
     100,
     "SCORE  40 FOR A HIGH STRAIGHT",
     kBonusText,
     {{14, "40"}, {15, "150"}}},
    {"third 5oak, 15 is 150, on twos",
     column({{15, "150"}}),
     kTwos,
     2,
     10,
     100,
     "SCORE  10 FOR FIVE TWOS",
     kBonusText,
     {{2, "10"}, {15, "250"}, {17, "250"}, {19, "260"}}},
    // Straights by the faces present.
    {"low 1-2-3-4-4", {}, {1, 2, 3, 4, 4}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", "KEEP", {}},
    {"low 3-4-5-6-6", {}, {3, 4, 5, 6, 6}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", "KEEP", {}},
    {"low 1-3-4-5-6", {}, {1, 3, 4, 5, 6}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", "KEEP", {}},
    {"low 6-5-4-2-3 in any order", {}, {6, 5, 4, 2, 3}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", "KEEP", {}},
    {"no low 1-2-3-5-6", {}, {1, 2, 3, 5, 6}, 13, 0, 0, "SCORE  0 FOR A LOW STRAIGHT", "KEEP", {}},
    {"high 1-2-3-4-5", {}, {1, 2, 3, 4, 5}, 14, 40, 0, "SCORE  40 FOR A HIGH STRAIGHT", "KEEP", {}},
    {"high 2-3-4-5-6", {}, {6, 2, 5, 3, 4}, 14, 40, 0, "SCORE  40 FOR A HIGH STRAIGHT", "KEEP", {}},
    {"no high 1-2-3-4-6", {}, {1, 2, 3, 4, 6}, 14, 0, 0, "SCORE  0 FOR A HIGH STRAIGHT", "KEEP", {}},
    // Full house.
    {"full house 2-2-3-3-3", {}, {2, 2, 3, 3, 3}, 12, 25, 0, "SCORE  25 FOR A FULL HOUSE", "KEEP", {}},
    {"no full house 2-2-2-2-3", {}, {2, 2, 2, 2, 3}, 12, 0, 0, "SCORE  0 FOR A FULL HOUSE", "KEEP", {}},
    {"no full house 2-2-3-3-4", {}, {2, 2, 3, 3, 4}, 12, 0, 0, "SCORE  0 FOR A FULL HOUSE", "KEEP", {}},
    {"four of a kind scores the sum", {}, {5, 5, 1, 5, 5}, 11, 21, 0, "SCORE  21 FOR FOUR OF A KIND", "KEEP", {}},
    // The upper bonus: exactly 63 earns it; once earned it stays.
    {"upper total exactly 63",
     column({{1, "3"}, {2, "6"}, {3, "9"}, {4, "12"}, {5, "15"}, {7, "45"}, {9, "45"}, {18, "45"}, {19, "45"}}),
     {6, 6, 6, 1, 2},
     6,
     18,
     0,
     "SCORE  18 FOR THREE SIXES",
     "KEEP",
     {{7, "63"}, {8, "35"}, {9, "98"}, {18, "98"}, {19, "98"}}},
    {"upper total 62: no bonus",
     column({{1, "2"}, {2, "6"}, {3, "9"}, {4, "12"}, {5, "15"}}),
     {6, 6, 6, 1, 2},
     6,
     18,
     0,
     "SCORE  18 FOR THREE SIXES",
     "KEEP",
     {{7, "62"}, {8, ""}, {9, "62"}}},
    {"bonus kept once earned",
     column({{1, "3"}, {2, "6"}, {3, "9"}, {4, "12"}, {5, "15"}, {6, "30"}, {8, "35"}}),
     {1, 1, 2, 3, 4},
     16,
     11,
     0,
     "SCORE  11 FOR CHANCE",
     "KEEP",
     {{7, "75"}, {8, "35"}, {9, "110"}, {17, "11"}, {18, "110"}, {19, "121"}}},
};

// Runs the test below once for each entry of kCases.
class Scoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scoring, ScoresTheLineWithItsMessageAndTotals) {
    const ScoreCase& c = GetParam();
    // Each case is played once for each player, because the human's pass starts from the UserCard
    // snapshot while the computer's pass works on its live column.
    for (const char* player : {"PC", "ME"}) {
        Screen s;
        GameScreenModel& m = s.game.model();
        m.Player = player;
        if (m.Player == "ME") {
            m.UserCard = c.card;
            // UserScore gets a row-1 cell that differs from the case's card, so the checks below
            // read what the pass built from UserCard rather than what UserScore held before.
            m.card.UserScore = column({{1, "STALE"}}); // the human's pass starts from the snapshot
        } else {
            // The computer has no snapshot, so the case's card goes straight into the column that
            // is scored.
            m.card.PCScore = c.card;
        }
        // DiceValue is indexed from 1 to kDice while the case's array starts at 0, hence the d -
        // 1.
        for (int d = 1; d <= kDice; ++d) m.DiceValue[d] = c.dice[d - 1];
        m.SelectedLine = c.line;
        // Cases without the extra bonus expect this text still to be there after the pass; those
        // with the bonus expect the bonus text in its place.
        m.Message[3] = "KEEP";
        s.game.CalcScore();

        const Column& written = m.Player == "ME" ? m.card.UserScore : m.card.PCScore;
        const Column& other = m.Player == "ME" ? m.card.PCScore : m.card.UserScore;
        EXPECT_EQ(m.LineScore, c.lineScore) << c.what << " " << player;
        EXPECT_EQ(m.ExtraBonus, c.extraBonus) << c.what;
        EXPECT_EQ(m.Message[2], c.message2) << c.what;
        EXPECT_EQ(m.Message[3], c.message3) << c.what;
        // The chosen line always shows its score as a number, "0" included, even where total rows
        // for a zero sum stay empty.
        EXPECT_EQ(written[c.line], std::to_string(c.lineScore)) << c.what;
        for (const auto& [row, text] : c.cells) EXPECT_EQ(written[row], text) << c.what << " row " << row;
        // The working copy must end up equal to the column that was written.
        EXPECT_EQ(written, m.CardWork) << c.what;
        // Row 18 repeats row 9 in every case.
        EXPECT_EQ(written[18], written[9]) << c.what;
        // Only the current player's column may change; the other one started as Column{} and must
        // still be Column{}.
        EXPECT_EQ(other, Column{}) << c.what << ": the other column is untouched";
    }
}

INSTANTIATE_TEST_SUITE_P(CalcScore, Scoring, ::testing::ValuesIn(kCases));

// With row 15 at 50 and five fours, scoring fours gives 20 and pays 100 onto row 15. Scoring
// chance next must start from UserCard again: row 4 is open, row 15 reads 150 rather than 250, and
// row 19 is 150 + 20 = 170.
TEST(CalcScorePreview, EachPassStartsAgainFromTheSnapshot) {
    Screen s;
    GameScreenModel& m = s.game.model();
    m.Player = "ME";
    m.UserCard = column({{15, "50"}, {17, "50"}, {19, "50"}});
    // All five dice show 4, so the hand is five of a kind.
    for (int d = 1; d <= kDice; ++d) m.DiceValue[d] = 4;

    m.SelectedLine = 4;
    s.game.CalcScore();
    EXPECT_EQ(m.card.UserScore[4], "20");
    EXPECT_EQ(m.card.UserScore[15], "150");

    // A different line is chosen without changing the snapshot, so the second pass replaces the
    // first preview instead of adding to it.
    m.SelectedLine = 16;
    s.game.CalcScore();
    EXPECT_EQ(m.card.UserScore[4], "") << "the earlier preview is open again";
    EXPECT_EQ(m.card.UserScore[16], "20");
    EXPECT_EQ(m.card.UserScore[15], "150") << "the bonus is added once, to a fresh copy";
    EXPECT_EQ(m.card.UserScore[19], "170");
}

// The computer scores on PCScore as it stands: the 9 in UserCard's row 3 must not appear in it.
// Dice 1-2-3-4-5 on fives give 5, and the grand total becomes 2 + 5 = 7.
TEST(CalcScorePreview, TheComputerScoresOnItsLiveColumn) {
    Screen s;
    GameScreenModel& m = s.game.model();
    m.Player = "PC";
    m.UserCard = column({{3, "9"}});
    m.card.PCScore = column({{1, "2"}, {7, "2"}, {9, "2"}, {18, "2"}, {19, "2"}});
    // Die d shows face d, so the hand is 1-2-3-4-5.
    for (int d = 1; d <= kDice; ++d) m.DiceValue[d] = d;
    m.SelectedLine = 5;
    s.game.CalcScore();
    EXPECT_EQ(m.card.PCScore[1], "2");
    EXPECT_EQ(m.card.PCScore[3], "");
    EXPECT_EQ(m.card.PCScore[5], "5");
    EXPECT_EQ(m.card.PCScore[19], "7");
    EXPECT_EQ(m.card.UserScore, Column{});
}

} // namespace
