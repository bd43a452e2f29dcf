/*
 * Turns a list of game summaries into the Statistics figures, and compares the player's early and
 * late decision costs. workOut counts wins, losses and draws and gathers the costs of judged games
 * itself. It then calls sideOf once for each side, passing pointers to members so that one routine
 * reads either the player's fields or the pc's.
 */
#include "history/statistics.h"

#include <algorithm>
#include <numeric>

namespace quintabble::history {

namespace {

SideFigures sideOf(const std::vector<GameSummary>& games, long GameSummary::*total, int GameSummary::*fives,
                   bool GameSummary::*bonus) {
    SideFigures side;
    if (games.empty()) return side;
    std::vector<long> totals;
    totals.reserve(games.size());
    long bonuses = 0;
    for (const GameSummary& game : games) {
        totals.push_back(game.*total);
        side.fives += game.*fives;
        bonuses += (game.*bonus) ? 1 : 0;
    }
    const auto count = static_cast<double>(games.size());
    side.mean = static_cast<double>(std::accumulate(totals.begin(), totals.end(), 0L)) / count;
    // Best and worst are read through these iterators before nth_element reorders totals, which
    // would change what they point at.
    const auto [low, high] = std::minmax_element(totals.begin(), totals.end());
    side.best = *high;
    side.worst = *low;
    // This takes the lower middle index: 4 totals give (4 - 1) / 2 = 1, the second smallest, and 5
    // totals give 2, the true middle.
    const auto middle = totals.begin() + static_cast<long>((totals.size() - 1) / 2);
    std::nth_element(totals.begin(), middle, totals.end());
    side.median = *middle;
    side.bonusRate = static_cast<double>(bonuses) / count;
    return side;
}

} // namespace

Statistics workOut(const std::vector<GameSummary>& games) {
    Statistics s;
    s.games = static_cast<long>(games.size());
    for (const GameSummary& game : games) {
        if (game.playerTotal > game.pcTotal)
            ++s.won;
        else if (game.pcTotal > game.playerTotal)
            ++s.lost;
        else
            ++s.drawn;
        if (game.playerCost)
            s.costs.push_back(*game.playerCost);
        else
            ++s.unjudged;
    }
    s.player = sideOf(games, &GameSummary::playerTotal, &GameSummary::playerFives, &GameSummary::playerBonus);
    s.pc = sideOf(games, &GameSummary::pcTotal, &GameSummary::pcFives, &GameSummary::pcBonus);
    return s;
}

std::optional<CostTrend> costTrend(const std::vector<double>& costs, long n) {
    if (costs.empty() || n <= 0) return std::nullopt;
    CostTrend trend;
    // With 4 costs and n = 10, n becomes 4, and first and last both average all four costs. With
    // fewer than 2n costs the two windows overlap.
    trend.n = std::min<long>(n, static_cast<long>(costs.size()));
    const auto mean = [&](auto from) {
        return std::accumulate(from, from + trend.n, 0.0) / static_cast<double>(trend.n);
    };
    trend.first = mean(costs.begin());
    trend.last = mean(costs.end() - trend.n);
    return trend;
}

} // namespace quintabble::history
