#pragma once
// One turn solved backwards, for a state between turns whose following states are already known:
// the value of every finished roll (its best line), of every set of dice held before the last
// roll, of every roll after the second, of every set held before the second roll, and of the
// turn as a whole. Used to build the strategy table and to advise on a turn in play; both run
// this one code, so the advice is the table's own play.
//
// A lane is one state of a group that shares the scored lines and the five-of-a-kind state and
// differs only in the upper subtotal: the work is the same for each, so the table solves eight
// at once and the compiler turns each step into vector instructions. Advice solves one.
//
// The table works in single precision (`Value` float); a solver in double precision shows how far
// that rounding goes (bench/advice_ties).

#include "coach/card_state.h"
#include "coach/dice_sets.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quintabble::coach::detail {

constexpr int kLowerLines = Row::Chance - Row::ThreeOfAKind + 1;

// What each roll of five gives on each line, asked of the game's own line scoring once.
struct RollPoints {
    std::array<std::array<float, kRolls>, kLowerLines> lower{}; // [row - Row::ThreeOfAKind][roll], no joker
    std::array<std::array<std::uint8_t, kFaces + 1>, kRolls> count{};
    std::array<bool, kRolls> five{};
    std::array<int, kFaces + 1> fiveRoll{}; // the roll of five f's
    float fiveOfAKindLine = 0;              // what five of a kind scores on its own line

    static const RollPoints& instance() {
        static const RollPoints points;
        return points;
    }

private:
    RollPoints() {
        const DiceSets& sets = DiceSets::instance();
        for (int r = 0; r < kRolls; ++r) {
            const FaceCounts& counts = sets[kFirstRoll + r].counts;
            for (int line = Row::ThreeOfAKind; line <= Row::Chance; ++line)
                lower[line - Row::ThreeOfAKind][r] = static_cast<float>(linePoints(line, counts, false));
            for (int f = 1; f <= kFaces; ++f) count[r][f] = static_cast<std::uint8_t>(counts[f]);
            five[r] = fiveOfAKind(counts);
            if (five[r]) fiveRoll[counts.faceShown(kDice)] = r;
        }
        fiveOfAKindLine = lower[kFiveOfAKindLine - Row::ThreeOfAKind][fiveRoll[1]];
    }
};

template <int Lanes, class Value> class TurnSolver {
public:
    using Level = Value[kDiceSets][Lanes];

    // Sets up a group of states: the scored lines, the five-of-a-kind state and one upper
    // subtotal per lane. `rest(CardState)` is the value of a state after this turn.
    template <class Rest>
    void prepare(std::uint16_t filled, bool extraBonusReady, const std::array<int, Lanes>& upper, const Rest& rest) {
        m_filled = filled;
        m_extraBonusReady = extraBonusReady;
        for (int f = 1; f <= kFaces; ++f) {
            if (isFilled(f)) continue;
            const auto after = static_cast<std::uint16_t>(filled | 1u << lineBit(f));
            for (int c = 0; c <= kDice; ++c)
                for (int j = 0; j < Lanes; ++j) {
                    const int points = f * c;
                    const bool bonus = upper[j] < kUpperBonusThreshold && upper[j] + points >= kUpperBonusThreshold;
                    m_upperScore[f][c][j] = static_cast<Value>(points + (bonus ? kUpperBonus : 0)) +
                                            rest(CardState{after, upperAfter(upper[j], points), extraBonusReady});
                }
        }
        for (int line = Row::ThreeOfAKind; line <= Row::Chance; ++line) {
            if (isFilled(line)) continue;
            const auto after = static_cast<std::uint16_t>(filled | 1u << lineBit(line));
            for (int j = 0; j < Lanes; ++j) {
                m_lowerRest[line - Row::ThreeOfAKind][j] = rest(CardState{after, upper[j], extraBonusReady});
                // Fifty on the five-of-a-kind line readies the extra bonus; a zero there never does.
                if (line == kFiveOfAKindLine)
                    m_fiveRest[j] = RollPoints::instance().fiveOfAKindLine + rest(CardState{after, upper[j], true});
            }
        }
    }

    // The value of scoring `line` with roll r (0..251), points and bonuses included, plus what
    // the rest of the game is then worth.
    Value lineValue(int line, int r, int j) const {
        const RollPoints& p = RollPoints::instance();
        // A further five of a kind earns the extra bonus whatever line it is scored on, and is a
        // joker on the straights.
        const bool joker = m_extraBonusReady && p.five[r];
        const Value extra = joker ? static_cast<Value>(kExtraBonus) : Value(0);
        if (isUpperLine(line)) return extra + m_upperScore[line][p.count[r][line]][j];
        if (line == kFiveOfAKindLine)
            return extra + (p.five[r] ? m_fiveRest[j] : m_lowerRest[line - Row::ThreeOfAKind][j]);
        const Value points =
            joker ? static_cast<Value>(linePoints(line, DiceSets::instance()[kFirstRoll + r].counts, true))
                  : p.lower[line - Row::ThreeOfAKind][r];
        return extra + points + m_lowerRest[line - Row::ThreeOfAKind][j];
    }

    void solve() {
        scoreRolls();
        average(m_keep2);
        bestOfSubsets(m_keep2, m_best2);
        for (int i = kFirstRoll; i < kDiceSets; ++i)
            for (int j = 0; j < Lanes; ++j) m_keep1[i][j] = m_best2[i][j];
        average(m_keep1);
        bestOfSubsets(m_keep1, m_best1);
        const DiceSets& sets = DiceSets::instance();
        for (int j = 0; j < Lanes; ++j) m_start[j] = 0.0;
        for (int i = kFirstRoll; i < kDiceSets; ++i)
            for (int j = 0; j < Lanes; ++j) m_start[j] += sets.rollProbability(i) * m_best1[i][j];
    }

    bool isFilled(int line) const { return (m_filled >> lineBit(line)) & 1; }
    // The turn's value before the first roll.
    double start(int j) const { return m_start[j]; }
    // A finished roll (set index i >= kFirstRoll): its best line.
    Value scored(int i, int j) const { return m_keep2[i][j]; }
    // Dice held before roll 2 (`roll` 1) or roll 3 (`roll` 2), the rest rolled.
    // Holding all five means standing on them: they are scored now.
    Value held(int roll, int i, int j) const {
        if (i >= kFirstRoll) return scored(i, j);
        return roll == 1 ? m_keep1[i][j] : m_keep2[i][j];
    }

private:
    // Finished rolls: each scores the best of the open lines.
    void scoreRolls() {
        const RollPoints& p = RollPoints::instance();
        auto* roll3 = &m_keep2[kFirstRoll];
        for (int r = 0; r < kRolls; ++r)
            for (int j = 0; j < Lanes; ++j) roll3[r][j] = -std::numeric_limits<Value>::infinity();
        for (int line = Row::ThreeOfAKind; line <= Row::Chance; ++line) {
            if (isFilled(line)) continue;
            const Value* rest = m_lowerRest[line - Row::ThreeOfAKind];
            if (line == kFiveOfAKindLine) {
                for (int r = 0; r < kRolls; ++r) {
                    const Value* value = p.five[r] ? m_fiveRest : rest;
                    for (int j = 0; j < Lanes; ++j) roll3[r][j] = std::max(roll3[r][j], value[j]);
                }
                continue;
            }
            const auto& points = p.lower[line - Row::ThreeOfAKind];
            for (int r = 0; r < kRolls; ++r)
                for (int j = 0; j < Lanes; ++j) roll3[r][j] = std::max(roll3[r][j], points[r] + rest[j]);
        }
        for (int f = 1; f <= kFaces; ++f) {
            if (isFilled(f)) continue;
            for (int r = 0; r < kRolls; ++r) {
                const Value* value = m_upperScore[f][p.count[r][f]];
                for (int j = 0; j < Lanes; ++j) roll3[r][j] = std::max(roll3[r][j], value[j]);
            }
        }
        if (!m_extraBonusReady) return;
        // The six rolls of five of a kind score differently once the extra bonus is ready.
        for (int f = 1; f <= kFaces; ++f) {
            const int r = p.fiveRoll[f];
            for (int j = 0; j < Lanes; ++j) {
                Value best = -std::numeric_limits<Value>::infinity();
                for (const int line : kScorableLines)
                    if (!isFilled(line)) best = std::max(best, lineValue(line, r, j));
                roll3[r][j] = best;
            }
        }
    }

    // Held dice are worth what the rolls they can become are worth, each as likely as it is.
    // Adding the free dice one at a time (each face 1 in 6) gives exactly the multinomial
    // chances of rolling them all together, in 6 steps per set instead of one per outcome.
    static void average(Level& level) {
        const DiceSets& sets = DiceSets::instance();
        for (int i = kFirstRoll - 1; i >= 0; --i) {
            const DiceSet& set = sets[i];
            Value sum[Lanes] = {};
            for (int f = 1; f <= kFaces; ++f)
                for (int j = 0; j < Lanes; ++j) sum[j] += level[set.plusDie[f]][j];
            for (int j = 0; j < Lanes; ++j) level[i][j] = sum[j] * (Value(1) / Value(6));
        }
    }

    // After a roll the player holds the best of its subsets: best[i] = the most any subset of
    // set i is worth held, built up from the subsets with one die fewer.
    static void bestOfSubsets(const Level& held, Level& best) {
        const DiceSets& sets = DiceSets::instance();
        for (int i = 0; i < kDiceSets; ++i) {
            const DiceSet& set = sets[i];
            for (int j = 0; j < Lanes; ++j) best[i][j] = held[i][j];
            for (int m = 0; m < set.minusDieCount; ++m)
                for (int j = 0; j < Lanes; ++j) best[i][j] = std::max(best[i][j], best[set.minusDie[m]][j]);
        }
    }

    std::uint16_t m_filled = 0;
    bool m_extraBonusReady = false;
    Value m_upperScore[kFaces + 1][kDice + 1][Lanes] = {};
    Value m_lowerRest[kLowerLines][Lanes] = {};
    Value m_fiveRest[Lanes] = {};
    alignas(64) Level m_keep2 = {}; // rolls: scored now; smaller sets: held before roll 3
    alignas(64) Level m_best2 = {};
    alignas(64) Level m_keep1 = {}; // rolls: after roll 2; smaller sets: held before roll 2
    alignas(64) Level m_best1 = {};
    double m_start[Lanes] = {};
};

} // namespace quintabble::coach::detail
