#pragma once
// The figures of the Statistics screen and the engine tool's `stats`, worked out from the games
// of the history: how many were won, lost and drawn, each side's mean, best and worst totals, its
// fives of a kind and how often its upper lines earned the bonus, and what the player's decisions
// cost against the best play, game by game.

#include <cstdint>
#include <optional>
#include <vector>

namespace quintabble::history {

// One game, as far as the figures need it.
struct GameSummary {
    std::int64_t id = 0;
    std::int64_t playedAt = 0;
    long playerTotal = 0;
    long pcTotal = 0;
    int playerFives = 0; // turns that ended on five of a kind
    int pcFives = 0;
    bool playerBonus = false; // the upper lines earned the bonus
    bool pcBonus = false;
    std::optional<double> playerCost; // what the player's decisions cost; not judged yet
};

struct SideFigures {
    double mean = 0;
    long best = 0;
    long worst = 0;
    long median = 0; // the middle total (the lower of the two middle ones for an even count)
    long fives = 0;
    double bonusRate = 0; // share of games, 0 to 1
};

struct Statistics {
    long games = 0;
    long won = 0; // by the player
    long lost = 0;
    long drawn = 0;
    SideFigures player;
    SideFigures pc;
    // The cost of each judged game, oldest first, and how many games are not judged yet.
    std::vector<double> costs;
    long unjudged = 0;
};

// The figures of `games`, in the order given (oldest first). No games: all zero.
Statistics workOut(const std::vector<GameSummary>& games);

// The mean of the first `n` costs and of the last `n` (fewer when there are fewer): is the player
// getting better? Nothing without costs.
struct CostTrend {
    long n = 0;
    double first = 0;
    double last = 0;
};
std::optional<CostTrend> costTrend(const std::vector<double>& costs, long n = 10);

} // namespace quintabble::history
