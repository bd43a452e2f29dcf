/*
 * Judges recorded turns against the strategy table: the holds and the scored line of each turn
 * become decisions, each compared with the best choice for the same dice, and their costs add up
 * per turn and then per side.
 */
#include "coach/review.h"

namespace quintabble::coach {

JudgedTurn judgeTurn(const StrategyTable& table, const TurnRecord& turn) {
    JudgedTurn judged;
    const TurnAdvisor advisor(table, readColumn(turn.before));
    judged.expectedBefore = advisor.expected();
    // A turn with no roll or no line scored keeps only its starting expectation, with no decisions
    // and a cost of 0.
    if (turn.rolls.empty() || turn.line == 0) return judged;
    for (std::size_t k = 0; k < turn.holds.size() && k < turn.rolls.size() && k < 2; ++k) {
        const int roll = static_cast<int>(k) + 1;
        const Dice& dice = turn.rolls[k];
        JudgedDecision d{roll, dice, {}, advisor.best(dice, roll)};
        d.chosen = Choice{turn.holds[k], 0, advisor.holdExpected(dice, roll, turn.holds[k])};
        judged.decisions.push_back(d);
    }
    // The scoring is always judged as roll 3, whatever roll the turn stopped on, with all five
    // dice counted as held.
    const Dice dice = turn.finalDice();
    JudgedDecision last{3, dice, {}, advisor.best(dice, 3)};
    last.chosen = Choice{{true, true, true, true, true}, turn.line, advisor.lineExpected(dice, turn.line)};
    judged.decisions.push_back(last);
    for (const JudgedDecision& d : judged.decisions) judged.cost += d.cost();
    return judged;
}

JudgedSide judgeSide(const StrategyTable& table, const std::vector<TurnRecord>& turns) {
    JudgedSide side;
    for (const TurnRecord& turn : turns) {
        side.turns.push_back(judgeTurn(table, turn));
        side.cost += side.turns.back().cost;
    }
    // The final total comes from row kRows of the last turn's column; with no turns it stays 0.
    if (!turns.empty()) side.finalTotal = turns.back().after[kRows].value();
    return side;
}

} // namespace quintabble::coach
