// How the coach orders choices of equal worth, measured on positions within a turn that optimal
// play meets: seeded games of one column played the way `simulate` plays them with
// "strategy":"optimal", every decision after roll 1, 2 and 3 taken as a position.
//
// It prints:
//  - the gaps between the worths of every two choices of a position, counted by decade;
//  - the rounding of the coach's single-precision worths: each choice worked out again in double
//    precision from the same table, the largest difference; the largest single-precision gap
//    between two choices of equal worth (equal within 1e-9 in double precision); and the smallest
//    gap in double precision between two choices that are not (the coach's kEqualWorth must lie
//    between the two);
//  - how many positions have a best choice other than the one that ordering by the worths alone
//    gives (the highest worth, ties broken only when the worths are exactly equal).
//
// Usage: quintabble-advice-ties TABLE_FILE [POSITIONS] [SEED]     (defaults 9657 and 1)

#include "coach/advice.h"
#include "coach/turn_solver.h"
#include "platform/random_source.h"
#include "scoring/line_scoring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace quintabble;
using namespace quintabble::coach;

namespace {

struct Position {
    Column column;
    Dice dice;
    int roll;
};

int heldCount(const Hold& hold) { return static_cast<int>(std::count(hold.begin(), hold.end(), true)); }

// The hold as a number, leftmost die highest: holds were listed from the highest number down.
int pattern(const Hold& hold) {
    int bits = 0;
    for (const bool held : hold) bits = bits * 2 + (held ? 1 : 0);
    return bits;
}

// The best choice by the worths alone: the highest worth; only exactly equal worths go by the
// order of equal worth (more dice held, the lower line, first). Standing on all five scores the
// line of the highest worth, the lower line only on an exact tie.
Choice bestByWorthAlone(const TurnAdvisor& advisor, const Column& column, const Dice& dice, int roll) {
    std::vector<Choice> choices = advisor.choices(dice, roll);
    const auto before = [roll](const Choice& a, const Choice& b) {
        if (a.expected != b.expected) return a.expected > b.expected;
        if (roll == 3) return a.line < b.line;
        if (heldCount(a.hold) != heldCount(b.hold)) return heldCount(a.hold) > heldCount(b.hold);
        return pattern(a.hold) > pattern(b.hold);
    };
    Choice best = *std::min_element(choices.begin(), choices.end(), before);
    if (roll < 3 && heldCount(best.hold) == kDice) {
        double top = -1;
        for (const int line : kScorableLines) {
            if (!column[line].empty()) continue;
            const double worth = advisor.lineExpected(dice, line);
            if (worth > top) {
                top = worth;
                best.line = line;
            }
        }
    }
    return best;
}

// 0 for a gap of exactly 0, then 1 below 1e-7, 2 from 1e-7 to 1e-6 ... 9 for 1 and more.
int decadeOf(double gap) { return gap == 0 ? 0 : std::clamp(8 + int(std::floor(std::log10(gap))), 1, 9); }

struct InDouble {
    std::vector<double> worths; // of the choices, in their order
    int standingLine = 0;       // the line that standing on the dice scores: the lowest of the best
};

// Every choice of the position worked out in double precision, in the order of `choices`.
InDouble worthsInDouble(const StrategyTable& table, const ColumnReading& reading, const Dice& dice, int roll,
                        const std::vector<Choice>& choices) {
    auto solver = std::make_unique<detail::TurnSolver<1, double>>();
    const auto rest = [&table](const CardState& s) { return double(static_cast<float>(table.value(s))); };
    solver->prepare(reading.state.filled, reading.state.extraBonusReady, {reading.state.upper}, rest);
    solver->solve();
    const DiceSets& sets = DiceSets::instance();
    const int r = sets.indexOf(FaceCounts(dice)) - kFirstRoll;
    InDouble result;
    for (const Choice& choice : choices) {
        if (roll == 3) {
            result.worths.push_back(double(reading.scored) + solver->lineValue(choice.line, r, 0));
            continue;
        }
        FaceCounts kept;
        for (int d = 0; d < kDice; ++d)
            if (choice.hold[d]) kept.add(dice[d]);
        result.worths.push_back(double(reading.scored) + solver->held(roll, sets.indexOf(kept), 0));
    }
    double top = -1;
    for (const int line : kScorableLines)
        if (!reading.state.isFilled(line)) top = std::max(top, solver->lineValue(line, r, 0));
    for (const int line : kScorableLines)
        if (!reading.state.isFilled(line) && solver->lineValue(line, r, 0) >= top - 1e-9) {
            result.standingLine = line;
            break;
        }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: quintabble-advice-ties TABLE_FILE [POSITIONS] [SEED]\n", stderr);
        return 2;
    }
    const long wanted = argc > 2 ? std::atol(argv[2]) : 9657;
    const auto seed = static_cast<std::uint64_t>(argc > 3 ? std::atoll(argv[3]) : 1);
    const auto found = StrategyTable::loadOrCompute(argv[1], BuildOptions{2, {}});
    if (!found) {
        std::fputs("the strategy table could not be had\n", stderr);
        return 1;
    }
    const StrategyTable& table = found->table;

    // Gaps between two choices' worths, by decade: [0] exactly 0, then below 1e-7, 1e-6 ... 1e-1, 1
    // and above.
    std::array<long, 10> gaps{};
    std::array<long, 10> exactGaps{}; // the same in double precision
    double largestSmallGap = 0;       // the largest gap below 1e-4
    double smallestLargeGap = 1e9;    // the smallest gap of 1e-4 or more
    double rounding = 0;              // the largest difference between single and double precision
    double tieGap = 0;                // the largest single-precision gap of two choices of equal worth
    double leastDifference = 1e9;     // the smallest double-precision gap of two that are not
    long positions = 0, changed = 0, withEqualChoices = 0;
    long notInOrder = 0; // positions whose best is not the first of the best in double precision
    long lost = 0;       // positions whose best is worth less in double precision than another choice
    double mostLost = 0;
    SeededRandom random(seed);
    while (positions < wanted) {
        Column column{};
        for (int turn = 1; turn <= kLines && positions < wanted; ++turn) {
            const ColumnReading reading = readColumn(column);
            const TurnAdvisor advisor(table, reading);
            Dice dice{};
            Choice choice;
            for (int roll = 1; roll <= 3 && choice.line == 0 && positions < wanted; ++roll) {
                for (int d = 0; d < kDice; ++d)
                    if (!choice.hold[d]) dice[d] = static_cast<int>(random.draw(6)) + 1;
                const std::vector<Choice> choices = advisor.choices(dice, roll);
                const InDouble inDouble = worthsInDouble(table, reading, dice, roll, choices);
                const std::vector<double>& exact = inDouble.worths;
                choice = choices.front();
                ++positions;
                bool equal = false;
                for (std::size_t i = 0; i < choices.size(); ++i)
                    for (std::size_t j = i + 1; j < choices.size(); ++j) {
                        const double gap = std::fabs(choices[i].expected - choices[j].expected);
                        ++gaps[static_cast<std::size_t>(decadeOf(gap))];
                        if (gap < 1e-4) largestSmallGap = std::max(largestSmallGap, gap);
                        if (gap >= 1e-4) smallestLargeGap = std::min(smallestLargeGap, gap);
                        if (gap < 1e-4) equal = true;
                        const double exactGap = std::fabs(exact[i] - exact[j]);
                        ++exactGaps[static_cast<std::size_t>(decadeOf(exactGap))];
                        if (exactGap < 1e-9)
                            tieGap = std::max(tieGap, gap);
                        else
                            leastDifference = std::min(leastDifference, exactGap);
                    }
                for (std::size_t i = 0; i < choices.size(); ++i)
                    rounding = std::max(rounding, std::fabs(choices[i].expected - exact[i]));
                withEqualChoices += equal;
                // The best in double precision: the first in the order of equal worth of those within 1e-9 of
                // the most.
                const double top = *std::max_element(exact.begin(), exact.end());
                std::size_t first = choices.size();
                const auto before = [roll](const Choice& a, const Choice& b) {
                    if (roll == 3) return a.line < b.line;
                    if (heldCount(a.hold) != heldCount(b.hold)) return heldCount(a.hold) > heldCount(b.hold);
                    return pattern(a.hold) > pattern(b.hold);
                };
                for (std::size_t i = 0; i < choices.size(); ++i)
                    if (exact[i] >= top - 1e-9 && (first == choices.size() || before(choices[i], choices[first])))
                        first = i;
                Choice inOrder = choices[first];
                if (roll < 3 && heldCount(inOrder.hold) == kDice) inOrder.line = inDouble.standingLine;
                if (inOrder.hold != choice.hold || inOrder.line != choice.line) ++notInOrder;
                if (top - exact[0] > 1e-9) {
                    ++lost;
                    mostLost = std::max(mostLost, top - exact[0]);
                }
                const Choice old = bestByWorthAlone(advisor, column, dice, roll);
                if (old.hold != choice.hold || old.line != choice.line) ++changed;
            }
            DiceValues values{};
            std::copy(dice.begin(), dice.end(), values.begin() + 1);
            column = scoreLine(column, values, choice.line).column;
        }
    }
    std::printf("positions within a turn: %ld (seed %llu)\n", positions, static_cast<unsigned long long>(seed));
    std::printf("gaps between two choices' worths (single precision, as the coach has them; double precision):\n");
    const char* names[] = {"exactly 0",    "below 1e-7",   "1e-7 to 1e-6", "1e-6 to 1e-5", "1e-5 to 1e-4",
                           "1e-4 to 1e-3", "1e-3 to 1e-2", "1e-2 to 1e-1", "1e-1 to 1",    "1 and more"};
    for (std::size_t d = 0; d < 10; ++d) std::printf("  %-13s %8ld %8ld\n", names[d], gaps[d], exactGaps[d]);
    std::printf("largest gap below 1e-4: %.3g; smallest gap of 1e-4 or more: %.3g\n", largestSmallGap,
                smallestLargeGap);
    std::printf("positions with choices of equal worth (closer than 1e-4): %ld\n", withEqualChoices);
    std::printf("single against double precision: largest difference %.3g; largest gap of two choices of equal "
                "worth %.3g; smallest gap in double precision of two that are not %.3g\n",
                rounding, tieGap, leastDifference);
    std::printf("positions whose best choice differs from the one by the worths alone: %ld\n", changed);
    std::printf("positions whose best choice is not the first in order of the best in double precision: %ld\n",
                notInOrder);
    std::printf("positions whose best choice is worth less in double precision than another: %ld (at most %.3g)\n",
                lost, mostLost);
    return 0;
}
