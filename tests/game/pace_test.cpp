// The game's pace changes how long things take and nothing else: the same seed plays the same
// game, die for die and decision for decision, at every pace, on the virtual clock.

#include "game_fixture.h"

#include <gtest/gtest.h>

using namespace quintabble;
using quintabble::testing::GameFixture;

namespace {

struct Played {
    Scorecard card;
    coach::GameRecord record;
    std::vector<std::string> sounds;
    double seconds = 0;   // the game's length in game time
    double pcSeconds = 0; // of it, the computer's turns
};

Played play(std::uint64_t seed, Pace pace) {
    GameFixture f(seed);
    f.program.pace = pace;
    Played p;
    // The computer's turns, timed from their first message to the next wait for the player.
    double turnStart = -1;
    f.game.onNews = [&](Game::News news, int) {
        if (news == Game::News::Rolled && f.m().Player == Side::PC && turnStart < 0) turnStart = f.clock.now();
    };
    const double start = f.clock.now();
    f.game.pressNewGame();
    f.run();
    for (int step = 0; step < 10000 && !f.gameOver(); ++step) {
        if (turnStart >= 0) {
            p.pcSeconds += f.clock.now() - turnStart;
            turnStart = -1;
        }
        f.playOneStep();
    }
    EXPECT_TRUE(f.gameOver());
    p.seconds = f.clock.now() - start;
    p.card = f.m().card;
    p.record = *f.game.lastGame();
    p.sounds = f.sounds.names;
    return p;
}

} // namespace

TEST(Pace, TheSameSeedPlaysTheSameGameAtEveryPace) {
    for (const std::uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        const Played normal = play(seed, Pace::Normal);
        for (const Pace pace : {Pace::Fast, Pace::Instant}) {
            SCOPED_TRACE(std::string(paceName(pace)));
            const Played other = play(seed, pace);
            EXPECT_EQ(other.card.UserScore, normal.card.UserScore);
            EXPECT_EQ(other.card.PCScore, normal.card.PCScore);
            EXPECT_TRUE(other.record == normal.record) << "every roll, keep and line the same";
            EXPECT_EQ(other.sounds, normal.sounds);
        }
    }
}

// Fast takes a quarter of every pause; instant takes none in the computer's turns and a quarter
// elsewhere.
TEST(Pace, FastIsAQuarterAndInstantLeavesNoTimeInThePCsTurns) {
    const Played normal = play(5, Pace::Normal);
    const Played fast = play(5, Pace::Fast);
    const Played instant = play(5, Pace::Instant);
    ASSERT_GT(normal.pcSeconds, 13 * 5.0) << "the computer's turns take their time at the normal pace";
    EXPECT_NEAR(fast.seconds, normal.seconds / 4, 1e-6 * normal.seconds);
    EXPECT_NEAR(fast.pcSeconds, normal.pcSeconds / 4, 1e-6 * normal.seconds);
    EXPECT_EQ(instant.pcSeconds, 0.0);
    EXPECT_LT(instant.seconds, fast.seconds - 13 * 0.25);
}
