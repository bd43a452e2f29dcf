// The computer's decision after one roll, as a function of its column, the dice, the roll and
// the round: which line it scores and which dice it keeps, and the turn facts behind them, for
// hands and card states worked out by hand from its rules.

#include "computer/computer_rules.h"
#include "support/columns.h"

#include <gtest/gtest.h>

#include <string>

using namespace quintabble;
using namespace quintabble::testing;

namespace {

// One hand to decide. line is the line expected to be scored, or 0 when the dice are kept for
// another roll, in which case held gives the expected markers; every case that scores a line holds
// nothing.
struct DecisionCase {
    const char* what;
    Column card;
    int round; // 0: one more than the filled lines
    int roll;
    std::array<int, 5> dice;
    int line;
    const char* held; // markers shown by the rules, dice 1 to 5
};

// `round` 0: one more than the lines filled.
Decision decide(const Column& card, int round, int roll, const std::array<int, 5>& faces) {
    // DiceValues counts dice from 1, as kDice does, so face i of the case goes to die i + 1.
    DiceValues dice{};
    for (int d = 1; d <= kDice; ++d) dice[d] = faces[d - 1];
    // A round of 0 becomes one more than the card's filled lines: an empty card plays round 1, and
    // a card with three filled lines plays round 4.
    return chooseAfterRoll(card, dice, static_cast<Roll>(roll), round != 0 ? round : filledLines(card) + 1);
}

// One character per die, '1' where the decision keeps it: four sixes kept out of 6 6 6 6 2 read
// 11110.
std::string heldText(const Decision& decision) {
    std::string s;
    for (int d = 1; d <= kDice; ++d) s += decision.held[d] ? '1' : '0';
    return s;
}

const Column kEmpty{};
// Each upper line holds three of its face, 3 + 6 + 9 + 12 + 15 + 18 = 63, exactly the upper bonus
// mark, which the forecast test expects back as 63.
const Column kNine = filledColumn({{1, "3"}, {2, "6"}, {3, "9"}, {4, "12"}, {5, "15"}, {6, "18"}});

// Grouped by the rule each case shows, as its name tags it: made hands (M), the end of a turn (E)
// and draws (D). Round is 0 in most cases, so the card sets it.
const DecisionCase kDecisions[] = {
    // Made hands.
    {"M1 five threes, empty card: five of a kind", kEmpty, 0, 1, {3, 3, 3, 3, 3}, 15, "00000"},
    {"M1 five threes, 15 filled: own line", filledColumn({{15, "50"}}), 0, 1, {3, 3, 3, 3, 3}, 3, "00000"},
    {"M1 five sixes, 15 6 14 filled: four of a kind before three",
     filledColumn({{15, "50"}, {6, "24"}, {14, "40"}}),
     0,
     1,
     {6, 6, 6, 6, 6},
     11,
     "00000"},
    {"M1 five twos, 15 2 14 filled: highest open of 13..10",
     filledColumn({{15, "50"}, {2, "6"}, {14, "40"}}),
     0,
     2,
     {2, 2, 2, 2, 2},
     13,
     "00000"},
    {"M1 five twos, only upper lines 1 and 4 open: highest open upper line",
     allFilledBut({1, 4}),
     0,
     1,
     {2, 2, 2, 2, 2},
     4,
     "00000"},
    {"M2 full house on roll 3", kEmpty, 0, 3, {2, 2, 2, 5, 5}, 12, "00000"},
    {"M2 full house on roll 1 scores at once", kEmpty, 0, 1, {5, 2, 5, 2, 2}, 12, "00000"},
    {"M2 line 12 filled: the triple of the full house is kept (M6)",
     filledColumn({{12, "25"}}),
     0,
     1,
     {3, 3, 3, 6, 6},
     0,
     "11100"},
    {"M3 high straight", kEmpty, 0, 1, {2, 3, 4, 5, 6}, 14, "00000"},
    {"M4 four sixes on roll 1 are kept", kEmpty, 0, 1, {6, 6, 6, 6, 2}, 0, "11110"},
    {"M4 four sixes on roll 3: own line", kEmpty, 0, 3, {6, 6, 6, 6, 2}, 6, "00000"},
    {"M4 four sixes on roll 3, line 6 filled: four of a kind",
     filledColumn({{6, "18"}}),
     0,
     3,
     {6, 6, 6, 6, 2},
     11,
     "00000"},
    {"M4 four twos not wanted: left to the draw rules (D12)",
     filledColumn({{1, "1"}, {2, "6"}, {3, "9"}, {4, "12"}, {11, "20"}, {13, "30"}}),
     0,
     1,
     {2, 2, 2, 2, 5},
     0,
     "11110"},
    {"M5 low straight with 14 filled scores at once", filledColumn({{14, "40"}}), 0, 1, {1, 2, 3, 4, 6}, 13, "00000"},
    {"M5 low straight with 14 open draws for the high one", kEmpty, 0, 1, {1, 2, 3, 4, 6}, 0, "11110"},
    {"M5 low straight 3-6 keeps one of each",
     kEmpty,
     0,
     2,
     {6, 3, 4, 5, 5},
     0,
     "1111"
     "0"},
    {"M5 low straight on roll 3", kEmpty, 0, 3, {1, 2, 3, 4, 6}, 13, "00000"},
    {"M6 three fours on roll 3: forecast 80 keeps the bonus, line 4", kEmpty, 0, 3, {4, 4, 4, 1, 2}, 4, "00000"},
    {"M6 three fives on roll 3: forecast 66 - 5 < 63, three of a kind",
     filledColumn({{6, "6"}}),
     0,
     3,
     {5, 5, 5, 1, 2},
     10,
     "00000"},
    {"M6 three fives kept on roll 1", kEmpty, 0, 1, {5, 1, 5, 2, 5}, 0, "10101"},
    // End of the turn.
    {"E1 only 16 filled: line 1 with the best forecast 81",
     filledColumn({{16, "20"}}),
     0,
     3,
     {1, 2, 4, 4, 6},
     1,
     "00000"},
    {"E2 upper lines filled, 16 filled: ends on 15",
     [] {
         // The same card as the next case except for chance, so only that line moves the end of
         // the turn from 16 to 15.
         Column c = kNine;
         c[Row::Chance] = "20";
         return c;
     }(),
     0,
     3,
     {1, 1, 2, 5, 6},
     15,
     "00000"},
    {"E2 upper lines filled, 16 open: chance", kNine, 0, 3, {1, 1, 2, 5, 6}, 16, "00000"},
    {"E2 forecast 62 < 63: upper pick 5 while three upper lines are filled",
     [] {
         Column c = allFilledBut({4, 5, 6});
         c[1] = "2";
         c[2] = "6";
         c[3] = "9";
         return c;
     }(),
     0,
     3,
     {1, 1, 2, 5, 6},
     5,
     "00000"},
    {"E1 bonus out of reach: upper pick 1", filledColumn({{5, "0"}, {6, "0"}}), 0, 3, {1, 1, 2, 3, 6}, 1, "00000"},
    // Draws.
    {"D2 two pairs roll 1: the higher pair", kEmpty, 0, 1, {3, 3, 5, 5, 1}, 0, "00110"},
    {"D2 two pairs roll 2: the lower pair", kEmpty, 0, 2, {3, 3, 5, 5, 1}, 0, "11000"},
    {"D2 pair lines filled: the wanted higher pair",
     filledColumn({{3, "9"}, {5, "15"}}),
     0,
     2,
     {3, 3, 5, 5, 1},
     0,
     "00110"},
    {"D1 2-3-4 kept, the sixes rolled again", kEmpty, 0, 1, {2, 3, 4, 6, 6}, 0, "11100"},
    {"D8 three faces in 3..6", kEmpty, 0, 1, {1, 3, 5, 6, 2}, 0, "01110"},
    {"D3 a wanted pair before the straight draws", kEmpty, 0, 1, {2, 3, 6, 6, 1}, 0, "00110"},
    {"D7 2-3-4-5 toward the high straight",
     filledColumn({{5, "10"}, {10, "20"}, {13, "30"}}),
     0,
     1,
     {2, 3, 4, 5, 5},
     0,
     "11110"},
    {"D11 six faces wanted: nothing kept", filledColumn({{13, "30"}}), 0, 1, {1, 2, 4, 5, 6}, 0, "00000"},
    {"D13 four faces in 2..6",
     filledColumn({{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {10, "20"}, {13, "30"}}),
     7,
     1,
     {1, 3, 5, 6, 2},
     0,
     "01111"},
    {"D15 roll 1: the highest wanted face",
     filledColumn({{2, "4"}, {3, "6"}, {4, "8"}, {6, "12"}, {10, "20"}, {13, "30"}}),
     0,
     1,
     {2, 2, 1, 5, 6},
     0,
     "00010"},
    {"D15 roll 2: face 1 with its line open before 5",
     filledColumn({{2, "4"}, {3, "6"}, {4, "8"}, {6, "12"}, {10, "20"}, {13, "30"}}),
     0,
     2,
     {2, 2, 1, 5, 6},
     0,
     "00100"},
    {"D17 2-3-4 toward the high straight",
     filledColumn({{1, "1"}, {2, "4"}, {3, "6"}, {4, "8"}, {10, "20"}, {12, "25"}, {13, "30"}}),
     0,
     1,
     {2, 3, 4, 2, 3},
     0,
     "11100"},
    {"D28 nothing wanted: the pair", allFilledBut({15, 16}), 12, 1, {1, 3, 3, 5, 6}, 0, "01100"},
    {"D28 no pair: nothing kept", allFilledBut({15, 16}), 12, 1, {1, 2, 3, 5, 6}, 0, "00000"},
    {"D29 last round, chance open: the 5 and the 6", allFilledBut({16}), 13, 1, {1, 2, 3, 5, 6}, 0, "00011"},
};

// Each case is named by what it shows.
void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.what; }

// Each row of kDecisions runs as its own test, named in the output by PrintTo.
class DecisionAfterRoll : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecisionAfterRoll, ChoosesTheLineAndKeepsTheDice) {
    const DecisionCase& c = GetParam();
    const Decision decision = decide(c.card, c.round, c.roll, c.dice);
    EXPECT_EQ(decision.line, c.line) << c.what;
    EXPECT_EQ(heldText(decision), c.held) << c.what;
}

INSTANTIATE_TEST_SUITE_P(ComputerRules, DecisionAfterRoll, ::testing::ValuesIn(kDecisions));

TEST(TurnFacts, UpperForecastCountsWhatFilledUpperLinesLack) {
    const struct {
        Column card;
        int forecast;
        int inReach;
    } cases[] = {
        {kEmpty, 84, 1},
        {filledColumn({{1, "3"}, {6, "18"}}), 77, 1},
        {filledColumn({{5, "0"}, {6, "0"}}), 40, 0},
        {kNine, 63, 1},
    };
    for (const auto& c : cases) {
        // The dice and roll are the same for every card, so only the card moves the facts.
        const TurnFacts facts = decide(c.card, 0, 1, {1, 1, 2, 3, 6}).facts;
        EXPECT_EQ(facts.UpperForecast, c.forecast);
        EXPECT_EQ(facts.BonusInReach, c.inReach);
    }
}

TEST(TurnFacts, WantedFacesGrowWithTheRounds) {
    using Faces = std::array<int, 6>;
    const struct {
        int round;
        Column card;
        Faces faceWanted;
        Faces fourWanted;
    } cases[] = {
        {1, kEmpty, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1}},
        {9, allFilledBut({10, 11, 16}), {0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1}},
        {10, allFilledBut({10, 11, 16}), {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1}},
        {11, allFilledBut({10, 11, 16}), {0, 0, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1}},
        {12, allFilledBut({10, 16}), {0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}},
        {12, allFilledBut({1, 10}), {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}},
        {13, allFilledBut({11}), {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        const TurnFacts facts = decide(c.card, c.round, 1, {1, 1, 2, 3, 6}).facts;
        // FaceWanted and FourWanted count faces from 1, so face f goes to place f - 1 of the
        // expected array.
        Faces face{}, four{};
        for (int f = 1; f <= 6; ++f) {
            face[f - 1] = facts.FaceWanted[f];
            four[f - 1] = facts.FourWanted[f];
        }
        EXPECT_EQ(face, c.faceWanted) << "round " << c.round;
        EXPECT_EQ(four, c.fourWanted) << "round " << c.round;
    }
}

// Only groups of exactly two count as pairs: the full house 3 3 3 6 6 gives the sixes alone, and
// four fours give no pair. With two pairs, the lower face goes in PairLow.
TEST(TurnFacts, PairsLowerFaceFirst) {
    const struct {
        std::array<int, 5> dice;
        int low;
        int high;
    } cases[] = {
        {{5, 2, 5, 2, 1}, 2, 5},
        {{3, 3, 3, 6, 6}, 6, 0},
        {{1, 2, 3, 4, 6}, 0, 0},
        {{4, 4, 4, 4, 1}, 0, 0},
    };
    for (const auto& c : cases) {
        // An empty card on roll 3 for every hand, so only the dice change between cases.
        const TurnFacts facts = decide(kEmpty, 0, 3, c.dice).facts;
        EXPECT_EQ(facts.PairLow, c.low);
        EXPECT_EQ(facts.PairHigh, c.high);
    }
}

} // namespace
