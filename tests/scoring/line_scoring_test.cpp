// Line scoring as a function of values: the score of each line for a hand, the messages, the
// extra five-of-a-kind bonus and its straight joker, the upper bonus and the totals.

#include "scoring/line_scoring.h"
#include "support/columns.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace quintabble;
using quintabble::testing::filledColumn;

namespace {

// Copies 0-based faces into the 1-based DiceValues; element 0 stays zero.
DiceValues dice(const std::array<int, 5>& faces) {
    DiceValues d{};
    for (int i = 1; i <= kDice; ++i) d[i] = faces[i - 1];
    return d;
}

// Same cases as the screen test, but the bonus message is checked as an optional: nullptr means
// the pass must give none.
struct ScoreCase {
    const char* what;
    Column card;
    std::array<int, 5> dice;
    int line;
    int lineScore;
    int extraBonus;
    const char* scoreMessage;
    const char* bonusMessage; // nullptr: the pass has no bonus message
    std::map<int, const char*> cells;
};

const std::array<int, 5> k33346{3, 3, 3, 4, 6};
const std::array<int, 5> kSixes{6, 6, 6, 6, 6};
const std::array<int, 5> kTwos{2, 2, 2, 2, 2};
const char* const kBonusText = "PLUS 100 FOR EXTRA QUINTABBLE";

// Worked joker case: on "5oak, 15 is 50, on 13", five twos take the low straight as a joker for
// 30, row 15 goes 50 + 100 = 150, and row 17 goes 50 + 100 + 30 = 180, as does row 19.
const ScoreCase kCases[] = {
    {"ones",
     {},
     k33346,
     1,
     0,
     0,
     "SCORE  0 FOR NO ONES",
     nullptr,
     {{1, "0"}, {7, ""}, {9, ""}, {17, ""}, {18, ""}, {19, "0"}}},
    {"threes",
     {},
     k33346,
     3,
     9,
     0,
     "SCORE  9 FOR THREE THREES",
     nullptr,
     {{3, "9"}, {7, "9"}, {9, "9"}, {18, "9"}, {19, "9"}}},
    {"fours", {}, k33346, 4, 4, 0, "SCORE  4 FOR ONE FOUR", nullptr, {{4, "4"}}},
    {"sixes", {}, k33346, 6, 6, 0, "SCORE  6 FOR ONE SIX", nullptr, {{6, "6"}}},
    {"three of a kind",
     {},
     k33346,
     10,
     19,
     0,
     "SCORE  19 FOR THREE OF A KIND",
     nullptr,
     {{10, "19"}, {7, ""}, {17, "19"}, {18, ""}, {19, "19"}}},
    {"four of a kind", {}, k33346, 11, 0, 0, "SCORE  0 FOR FOUR OF A KIND", nullptr, {{11, "0"}, {17, ""}, {19, "0"}}},
    {"full house", {}, k33346, 12, 0, 0, "SCORE  0 FOR A FULL HOUSE", nullptr, {{12, "0"}}},
    {"chance", {}, k33346, 16, 19, 0, "SCORE  19 FOR CHANCE", nullptr, {{16, "19"}}},
    {"five sixes on sixes", {}, kSixes, 6, 30, 0, "SCORE  30 FOR FIVE SIXES", nullptr, {{6, "30"}}},
    {"two twos", {}, {2, 5, 2, 1, 1}, 2, 4, 0, "SCORE  4 FOR TWO TWOS", nullptr, {{2, "4"}}},

    // Five of a kind with row 15 open: no bonus.
    {"5oak, 15 open, on 12", {}, kSixes, 12, 25, 0, "SCORE  25 FOR A FULL HOUSE", nullptr, {{12, "25"}, {15, ""}}},
    {"5oak, 15 open, on 10", {}, kSixes, 10, 30, 0, "SCORE  30 FOR THREE OF A KIND", nullptr, {{10, "30"}}},
    {"5oak, 15 open, on 11", {}, kSixes, 11, 30, 0, "SCORE  30 FOR FOUR OF A KIND", nullptr, {{11, "30"}}},
    {"5oak, 15 open, on 13", {}, kSixes, 13, 0, 0, "SCORE  0 FOR A LOW STRAIGHT", nullptr, {{13, "0"}}},
    {"5oak, 15 open, on 14", {}, kSixes, 14, 0, 0, "SCORE  0 FOR A HIGH STRAIGHT", nullptr, {{14, "0"}}},
    {"5oak, 15 open, on 15", {}, kSixes, 15, 50, 0, "SCORE  50 FOR QUINTABBLE", nullptr, {{15, "50"}, {17, "50"}}},
    {"not five of a kind on 15", {}, k33346, 15, 0, 0, "SCORE  0 FOR QUINTABBLE", nullptr, {{15, "0"}}},
    // Row 15 scored zero: never a bonus, never a joker.
    {"5oak, 15 is 0, on 13",
     filledColumn({{15, "0"}}),
     kTwos,
     13,
     0,
     0,
     "SCORE  0 FOR A LOW STRAIGHT",
     nullptr,
     {{13, "0"}, {15, "0"}}},
    // Row 15 scored: 100 more on it, and the straights take the five of a kind as a joker.
    {"5oak, 15 is 50, on 13",
     filledColumn({{15, "50"}, {17, "50"}, {19, "50"}}),
     kTwos,
     13,
     30,
     100,
     "SCORE  30 FOR A LOW STRAIGHT",
     kBonusText,
     {{13, "30"}, {15, "150"}, {17, "180"}, {19, "180"}}},
    {"5oak, 15 is 50, on 14",
     filledColumn({{15, "50"}}),
     kTwos,
     14,
     40,
     100,
     "SCORE  40 FOR A HIGH STRAIGHT",
     kBonusText,
     {{14, "40"}, {15, "150"}}},
    {"third 5oak, 15 is 150, on twos",
     filledColumn({{15, "150"}}),
     kTwos,
     2,
     10,
     100,
     "SCORE  10 FOR FIVE TWOS",
     kBonusText,
     {{2, "10"}, {15, "250"}, {17, "250"}, {19, "260"}}},
    // Straights by the faces present.
    {"low 1-2-3-4-4", {}, {1, 2, 3, 4, 4}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", nullptr, {}},
    {"low 3-4-5-6-6", {}, {3, 4, 5, 6, 6}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", nullptr, {}},
    {"low 1-3-4-5-6", {}, {1, 3, 4, 5, 6}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", nullptr, {}},
    {"low 6-5-4-2-3 in any order", {}, {6, 5, 4, 2, 3}, 13, 30, 0, "SCORE  30 FOR A LOW STRAIGHT", nullptr, {}},
    {"no low 1-2-3-5-6", {}, {1, 2, 3, 5, 6}, 13, 0, 0, "SCORE  0 FOR A LOW STRAIGHT", nullptr, {}},
    {"high 1-2-3-4-5", {}, {1, 2, 3, 4, 5}, 14, 40, 0, "SCORE  40 FOR A HIGH STRAIGHT", nullptr, {}},
    {"high 2-3-4-5-6", {}, {6, 2, 5, 3, 4}, 14, 40, 0, "SCORE  40 FOR A HIGH STRAIGHT", nullptr, {}},
    {"no high 1-2-3-4-6", {}, {1, 2, 3, 4, 6}, 14, 0, 0, "SCORE  0 FOR A HIGH STRAIGHT", nullptr, {}},
    // Full house.
    {"full house 2-2-3-3-3", {}, {2, 2, 3, 3, 3}, 12, 25, 0, "SCORE  25 FOR A FULL HOUSE", nullptr, {}},
    {"no full house 2-2-2-2-3", {}, {2, 2, 2, 2, 3}, 12, 0, 0, "SCORE  0 FOR A FULL HOUSE", nullptr, {}},
    {"no full house 2-2-3-3-4", {}, {2, 2, 3, 3, 4}, 12, 0, 0, "SCORE  0 FOR A FULL HOUSE", nullptr, {}},
    {"four of a kind scores the sum", {}, {5, 5, 1, 5, 5}, 11, 21, 0, "SCORE  21 FOR FOUR OF A KIND", nullptr, {}},
    // The upper bonus: exactly 63 earns it; once earned it stays.
    {"upper total exactly 63",
     filledColumn({{1, "3"}, {2, "6"}, {3, "9"}, {4, "12"}, {5, "15"}, {7, "45"}, {9, "45"}, {18, "45"}, {19, "45"}}),
     {6, 6, 6, 1, 2},
     6,
     18,
     0,
     "SCORE  18 FOR THREE SIXES",
     nullptr,
     {{7, "63"}, {8, "35"}, {9, "98"}, {18, "98"}, {19, "98"}}},
    {"upper total 62: no bonus",
     filledColumn({{1, "2"}, {2, "6"}, {3, "9"}, {4, "12"}, {5, "15"}}),
     {6, 6, 6, 1, 2},
     6,
     18,
     0,
     "SCORE  18 FOR THREE SIXES",
     nullptr,
     {{7, "62"}, {8, ""}, {9, "62"}}},
    {"bonus kept once earned",
     filledColumn({{1, "3"}, {2, "6"}, {3, "9"}, {4, "12"}, {5, "15"}, {6, "30"}, {8, "35"}}),
     {1, 1, 2, 3, 4},
     16,
     11,
     0,
     "SCORE  11 FOR CHANCE",
     nullptr,
     {{7, "75"}, {8, "35"}, {9, "110"}, {17, "11"}, {18, "110"}, {19, "121"}}},
};

// Each case is named by what it shows.
void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.what; }

// Runs the test below once for each entry of kCases.
class Scoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scoring, ScoresTheLineWithItsMessageAndTotals) {
    const ScoreCase& c = GetParam();
    // scoreLine returns the scored column together with the line score, the extra bonus and the
    // messages, so every check reads that result.
    const ScoredLine s = scoreLine(c.card, dice(c.dice), c.line);
    EXPECT_EQ(s.lineScore, c.lineScore) << c.what;
    EXPECT_EQ(s.extraBonus, c.extraBonus) << c.what;
    EXPECT_EQ(s.scoreMessage(), c.scoreMessage) << c.what;
    // A case with a bonus text expects the optional to hold exactly that text; a case without one
    // expects it to be empty.
    if (c.bonusMessage) {
        EXPECT_EQ(s.bonusMessage(), c.bonusMessage) << c.what;
    } else {
        EXPECT_FALSE(s.bonusMessage().has_value()) << c.what;
    }
    EXPECT_EQ(s.column[c.line], std::to_string(c.lineScore)) << c.what;
    for (const auto& [row, text] : c.cells) EXPECT_EQ(s.column[row], text) << c.what << " row " << row;
    // The repeat row has to match the upper section total it mirrors.
    EXPECT_EQ(s.column[Row::UpperSectionAgain], s.column[Row::UpperSectionTotal]) << c.what;
}

INSTANTIATE_TEST_SUITE_P(LineScoring, Scoring, ::testing::ValuesIn(kCases));

// Any card a game can reach, any dice, any open line: the line gets its points, row 15 its extra
// bonus, no other line changes, and every total agrees with the lines by the card's own rules.
TEST(LineScoring, TotalsAlwaysAgreeWithTheLines) {
    // A fixed seed makes each run draw the same cards and dice, because std::mt19937's sequence is
    // fixed by the standard.
    std::mt19937 random(20240611);
    // Gives a whole number from 0 to n - 1.
    const auto draw = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int trial = 0; trial < 5000; ++trial) {
        // Lines filled as a game fills them, then the totals of one pass on top.
        Column card{};
        // Each scorable line is filled on about half of the trials with a fresh hand, and always
        // through scoreLine, so the card and its totals are as a game leaves them.
        DiceValues d{};
        for (const int r : kScorableLines) {
            if (draw(2) == 0) continue;
            for (int i = 1; i <= kDice; ++i) d[i] = draw(6) + 1;
            card = scoreLine(card, d, r).column;
        }
        // The hand to score; on about one trial in four it is replaced by five fours, so the extra
        // bonus and the straight joker come up often.
        for (int i = 1; i <= kDice; ++i) d[i] = draw(6) + 1;
        if (draw(4) == 0) d = dice({4, 4, 4, 4, 4});
        // Only open lines can be scored, so filled ones are skipped.
        for (const int line : kScorableLines) {
            if (!isOpen(card, line)) continue;
            const ScoredLine s = scoreLine(card, d, line);
            const Column& w = s.column;
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " line " << line);
            // The line gets linePoints for the hand, with the joker exactly when an extra bonus
            // was paid.
            EXPECT_EQ(s.lineScore, linePoints(line, countFaces(d), s.extraBonus != 0));
            EXPECT_EQ(w[line], Cell::number(s.lineScore));
            for (const int r : kScorableLines) {
                if (r == line) continue;
                // Every other scorable line keeps its value, except row 15, which gains the extra
                // bonus.
                const long before = card[r].value() + (r == 15 ? s.extraBonus : 0);
                EXPECT_EQ(w[r].value(), before) << "row " << r;
            }
            // The extra bonus is paid exactly when row 15 already holds a nonzero score and the
            // hand is five of a kind.
            EXPECT_EQ(s.extraBonus != 0, card[Row::FiveOfAKind].value() != 0 && fiveOfAKind(countFaces(d)));
            long upper = 0, lower = 0;
            for (int r = 1; r <= 6; ++r) upper += w[r].value();
            for (int r = 10; r <= 16; ++r) lower += w[r].value();
            // The upper bonus is 35 when the upper lines reach 63, or when the card already had
            // it; otherwise it is 0.
            const long bonus = upper >= 63 || card[Row::UpperBonus].value() == 35 ? 35 : 0;
            // A total row whose sum is zero stays an empty Cell, while the grand total below is
            // always written as a number, 0 included.
            EXPECT_EQ(w[Row::UpperTotal], upper == 0 ? Cell() : Cell::number(upper));
            EXPECT_EQ(w[Row::UpperBonus], bonus == 0 ? Cell() : Cell::number(35));
            EXPECT_EQ(w[Row::UpperSectionTotal], upper + bonus == 0 ? Cell() : Cell::number(upper + bonus));
            EXPECT_EQ(w[Row::LowerTotal], lower == 0 ? Cell() : Cell::number(lower));
            EXPECT_EQ(w[Row::UpperSectionAgain], w[Row::UpperSectionTotal]);
            // The grand total is the upper lines plus the bonus plus the lower lines; row 15's
            // extra bonus is already inside the lower sum.
            EXPECT_EQ(w[Row::GrandTotal], Cell::number(upper + bonus + lower));
        }
    }
}

} // namespace
