#pragma once
// Advice from a column: what the column can still expect under the best play, and during a turn
// which dice are worth keeping and which line is worth scoring, with the expected final grand
// total of each choice. Pure functions of the column, the dice and the roll; the strategy table
// supplies what every later turn is worth.

#include "coach/card_state.h"
#include "coach/dice_sets.h"
#include "coach/strategy_table.h"
#include "scoring/scorecard.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quintabble::coach {

namespace detail {
template <int Lanes, class Value> class TurnSolver;
}

// A column as the coach sees it.
struct ColumnReading {
    CardState state;
    long scored = 0;     // the points on the card: lines, extra bonuses and the upper bonus
    std::string problem; // not empty: the column is none a game can produce, and this says why
};

// Reads the scorable lines; the totals rows are worked out again, not read.
ColumnReading readColumn(const Column& column);

using Dice = std::array<int, kDice>;
using Hold = std::array<bool, kDice>;

struct Choice {
    Hold hold{};         // the dice kept; all five: stand on them and score `line`
    int line = 0;        // the line scored, 0 while the rolling goes on
    double expected = 0; // the expected final grand total after this choice
};

// The decisions of one turn from a column.
class TurnAdvisor {
public:
    TurnAdvisor(const StrategyTable& table, const ColumnReading& column);
    ~TurnAdvisor();
    TurnAdvisor(const TurnAdvisor&) = delete;
    TurnAdvisor& operator=(const TurnAdvisor&) = delete;

    // The expected final grand total from the start of the turn.
    double expected() const { return m_expected; }

    // Every different choice after roll 1, 2 or 3 with these dice, best first. After rolls 1
    // and 2 a choice is a set of dice to keep (holding them all ends the rolling and scores the
    // best line); after roll 3 it is a line. Choices of equal worth keep a fixed order: more dice
    // held first, lower lines first. Worths closer than a quarter of a thousandth of a point (the
    // table's rounding) are equal.
    // A full column has none.
    std::vector<Choice> choices(const Dice& dice, int roll) const;
    Choice best(const Dice& dice, int roll) const;

    // The expected final grand total of holding `hold` after roll 1 or 2, or of scoring `line`.
    double holdExpected(const Dice& dice, int roll, const Hold& hold) const;
    double lineExpected(const Dice& dice, int line) const;

private:
    int bestLine(int rollIndex) const;
    std::unique_ptr<detail::TurnSolver<1, float>> m_solver;
    CardState m_state;
    long m_scored = 0;
    double m_expected = 0;
};

} // namespace quintabble::coach
