// The figures of the Statistics screen, worked out by hand for small sets of games.

#include "history/statistics.h"

#include <gtest/gtest.h>

using namespace quintabble::history;

namespace {

GameSummary game(long player, long pc, int playerFives = 0, int pcFives = 0, bool playerBonus = false,
                 bool pcBonus = false, std::optional<double> cost = std::nullopt) {
    GameSummary g;
    g.playerTotal = player;
    g.pcTotal = pc;
    g.playerFives = playerFives;
    g.pcFives = pcFives;
    g.playerBonus = playerBonus;
    g.pcBonus = pcBonus;
    g.playerCost = cost;
    return g;
}

struct Case {
    const char* name;
    std::vector<GameSummary> games;
    Statistics expected;
};

Statistics figures(long games, long won, long lost, long drawn, SideFigures player, SideFigures pc,
                   std::vector<double> costs, long unjudged) {
    Statistics s;
    s.games = games;
    s.won = won;
    s.lost = lost;
    s.drawn = drawn;
    s.player = player;
    s.pc = pc;
    s.costs = std::move(costs);
    s.unjudged = unjudged;
    return s;
}

} // namespace

TEST(Statistics, FiguresWorkedOutByHand) {
    const Case cases[] = {
        {"no games", {}, figures(0, 0, 0, 0, {}, {}, {}, 0)},
        // One win: every figure is that game's.
        {"one game",
         {game(250, 180, 1, 0, true, false, 12.5)},
         figures(1, 1, 0, 0, {250, 250, 250, 250, 1, 1.0}, {180, 180, 180, 180, 0, 0.0}, {12.5}, 0)},
        // 200-200 is drawn, 99 loses to 100 (numbers, not texts); means (200+99+301)/3 = 200 and
        // (200+100+150)/3 = 150; the middle of 99, 200, 301 is 200, of 100, 150, 200 is 150.
        {"won, lost and drawn",
         {game(200, 200, 0, 1, false, true, 3.0), game(99, 100, 2, 0, true, true),
          game(301, 150, 1, 1, true, false, 7.25)},
         figures(3, 1, 1, 1, {200, 301, 99, 200, 3, 2.0 / 3}, {150, 200, 100, 150, 2, 2.0 / 3}, {3.0, 7.25}, 1)},
        // Four games: the middle is the lower of the two middle totals (180, not 190); the order
        // of the games does not change the figures, only that of the costs.
        {"an even count",
         {game(300, 150, 0, 0, false, false, 1.0), game(180, 260), game(200, 210, 0, 0, false, false, 4.0),
          game(150, 200, 0, 0, false, false, 0.0)},
         figures(4, 1, 3, 0, {207.5, 300, 150, 180, 0, 0.0}, {205, 260, 150, 200, 0, 0.0}, {1.0, 4.0, 0.0}, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Statistics s = workOut(c.games);
        EXPECT_EQ(s.games, c.expected.games);
        EXPECT_EQ(s.won, c.expected.won);
        EXPECT_EQ(s.lost, c.expected.lost);
        EXPECT_EQ(s.drawn, c.expected.drawn);
        for (const auto& [side, expected] : {std::pair{s.player, c.expected.player}, std::pair{s.pc, c.expected.pc}}) {
            EXPECT_DOUBLE_EQ(side.mean, expected.mean);
            EXPECT_EQ(side.best, expected.best);
            EXPECT_EQ(side.worst, expected.worst);
            EXPECT_EQ(side.median, expected.median);
            EXPECT_EQ(side.fives, expected.fives);
            EXPECT_DOUBLE_EQ(side.bonusRate, expected.bonusRate);
        }
        EXPECT_EQ(s.costs, c.expected.costs);
        EXPECT_EQ(s.unjudged, c.expected.unjudged);
    }
}

TEST(Statistics, TheTrendComparesTheFirstGamesWithTheLast) {
    EXPECT_FALSE(costTrend({}));
    // Three costs, two at each end: (10 + 8) / 2 and (8 + 3) / 2; the middle one is in both.
    const auto three = costTrend({10, 8, 3}, 2);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->n, 2);
    EXPECT_DOUBLE_EQ(three->first, 9);
    EXPECT_DOUBLE_EQ(three->last, 5.5);
    // Fewer games than asked for: both ends are all of them.
    const auto two = costTrend({4, 6}, 10);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->n, 2);
    EXPECT_DOUBLE_EQ(two->first, 5);
    EXPECT_DOUBLE_EQ(two->last, 5);
}
