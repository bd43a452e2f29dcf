#include "coach/advice.h"

#include "coach/turn_solver.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace quintabble::coach {

namespace {

// The scores each scorable line can hold, from the game's own line scoring over every roll. The
// five-of-a-kind line adds 100 for each further five of a kind; a zero there stays zero.
const std::array<std::set<long>, Row::Chance + 1>& possibleScores() {
    static const std::array<std::set<long>, Row::Chance + 1> scores = [] {
        std::array<std::set<long>, Row::Chance + 1> s;
        const DiceSets& sets = DiceSets::instance();
        for (int i = kFirstRoll; i < kDiceSets; ++i)
            for (const int line : kScorableLines)
                for (const bool joker : {false, true}) s[line].insert(linePoints(line, sets[i].counts, joker));
        const long fifty = linePoints(kFiveOfAKindLine, FaceCounts(std::array{1, 1, 1, 1, 1}), false);
        for (int further = 1; further < kLines; ++further) s[kFiveOfAKindLine].insert(fifty + further * kExtraBonus);
        return s;
    }();
    return scores;
}

bool plainDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Choices of equal worth come out of the table's single-precision sums up to a few hundred-
// thousandths apart, in no particular order (measured: at most 6.1e-5 in 1,000,000 positions of
// optimal play, bench/advice_ties). Worths closer than this count as equal: four times that
// rounding, and far below any difference a player could notice.
constexpr double kEqualWorth = 1.0 / 4096;

int heldCount(const Choice& choice) {
    return static_cast<int>(std::count(choice.hold.begin(), choice.hold.end(), true));
}

// `list`, given in the fixed order of equal worth, best first: each run of choices within
// kEqualWorth of the best of the run keeps that order.
std::vector<Choice> byWorth(const std::vector<Choice>& list) {
    std::vector<std::size_t> place(list.size());
    std::iota(place.begin(), place.end(), std::size_t(0));
    std::stable_sort(place.begin(), place.end(),
                     [&list](std::size_t a, std::size_t b) { return list[a].expected > list[b].expected; });
    for (auto run = place.begin(); run != place.end();) {
        const double floor = list[*run].expected - kEqualWorth;
        const auto end =
            std::find_if(run, place.end(), [&list, floor](std::size_t i) { return list[i].expected < floor; });
        std::sort(run, end);
        run = end;
    }
    std::vector<Choice> sorted;
    sorted.reserve(list.size());
    for (const std::size_t i : place) sorted.push_back(list[i]);
    return sorted;
}

int rollIndexOf(const Dice& dice) { return DiceSets::instance().indexOf(FaceCounts(dice)) - kFirstRoll; }

FaceCounts heldCounts(const Dice& dice, const Hold& hold) {
    FaceCounts kept;
    for (int d = 0; d < kDice; ++d)
        if (hold[d]) kept.add(dice[d]);
    return kept;
}

} // namespace

ColumnReading readColumn(const Column& column) {
    ColumnReading reading;
    long upper = 0;
    long lower = 0;
    for (const int line : kScorableLines) {
        const std::string& text = column[line];
        if (text.empty()) continue;
        const long points = plainDigits(text) && text.size() <= 9 ? valueOf(text) : -1;
        if (!possibleScores()[line].contains(points)) {
            reading.problem = "line " + std::to_string(line) + " holds \"" + text + "\", which it cannot score";
            return reading;
        }
        reading.state.filled = static_cast<std::uint16_t>(reading.state.filled | 1u << lineBit(line));
        (isUpperLine(line) ? upper : lower) += points;
        if (line == kFiveOfAKindLine) reading.state.extraBonusReady = points != 0;
    }
    reading.state.upper = static_cast<int>(std::min<long>(upper, kUpperBonusThreshold));
    reading.scored = upper + (upper >= kUpperBonusThreshold ? kUpperBonus : 0) + lower;
    return reading;
}

TurnAdvisor::TurnAdvisor(const StrategyTable& table, const ColumnReading& column)
    : m_solver(std::make_unique<detail::TurnSolver<1, float>>()), m_state(column.state), m_scored(column.scored),
      m_expected(double(column.scored) + table.value(column.state)) {
    const auto rest = [&table](const CardState& s) { return static_cast<float>(table.value(s)); };
    m_solver->prepare(m_state.filled, m_state.extraBonusReady, {m_state.upper}, rest);
    m_solver->solve();
}

TurnAdvisor::~TurnAdvisor() = default;

int TurnAdvisor::bestLine(int r) const {
    // The best value first; of lines of equal worth, the lower line.
    float top = 0;
    for (const int line : kScorableLines)
        if (!m_state.isFilled(line)) top = std::max(top, m_solver->lineValue(line, r, 0));
    for (const int line : kScorableLines)
        if (!m_state.isFilled(line) && m_solver->lineValue(line, r, 0) >= double(top) - kEqualWorth) return line;
    return 0;
}

double TurnAdvisor::lineExpected(const Dice& dice, int line) const {
    return double(m_scored) + m_solver->lineValue(line, rollIndexOf(dice), 0);
}

double TurnAdvisor::holdExpected(const Dice& dice, int roll, const Hold& hold) const {
    return double(m_scored) + m_solver->held(roll, DiceSets::instance().indexOf(heldCounts(dice, hold)), 0);
}

std::vector<Choice> TurnAdvisor::choices(const Dice& dice, int roll) const {
    std::vector<Choice> list;
    if (m_state.finished()) return list;
    const int r = rollIndexOf(dice);
    if (roll >= 3) {
        // Lines in their order: of equal worth, the lower line first.
        for (const int line : kScorableLines)
            if (!m_state.isFilled(line))
                list.push_back(Choice{{true, true, true, true, true}, line, lineExpected(dice, line)});
    } else {
        // One hold for each different set of kept dice: of each face, the leftmost dice.
        std::set<int> seen;
        for (int pattern = (1 << kDice) - 1; pattern >= 0; --pattern) {
            Hold hold{};
            for (int d = 0; d < kDice; ++d) hold[d] = (pattern >> (kDice - 1 - d)) & 1;
            const int kept = DiceSets::instance().indexOf(heldCounts(dice, hold));
            if (!seen.insert(kept).second) continue;
            Choice choice{hold, 0, double(m_scored) + m_solver->held(roll, kept, 0)};
            if (kept >= kFirstRoll) choice.line = bestLine(r);
            list.push_back(choice);
        }
        // Of equal worth, more dice held first.
        std::stable_sort(list.begin(), list.end(),
                         [](const Choice& a, const Choice& b) { return heldCount(a) > heldCount(b); });
    }
    return byWorth(list);
}

Choice TurnAdvisor::best(const Dice& dice, int roll) const {
    const std::vector<Choice> list = choices(dice, roll);
    return list.empty() ? Choice{{}, 0, m_expected} : list.front();
}

} // namespace quintabble::coach
