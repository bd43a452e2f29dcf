// What the game records of each turn, for the coach's review: replayed from a blank card, both
// sides' records give the card the game ended with, the dice kept between rolls are the dice
// that stayed, and the computer's recorded holds and lines are the ones its rules give again.

#include "game_fixture.h"

#include "computer/computer_rules.h"
#include "scoring/line_scoring.h"

#include <gtest/gtest.h>

using namespace quintabble;
using quintabble::testing::GameFixture;

namespace {

// Recorded dice are indexed from 0 and DiceValues from 1. Slot 0 stays value-initialised and the
// five dice fill slots 1 to 5.
DiceValues values(const coach::Dice& dice) {
    DiceValues v{};
    std::copy(dice.begin(), dice.end(), v.begin() + 1);
    return v;
}

// Replays one side's turns from a blank column; returns the column they end with.
Column replay(const std::vector<coach::TurnRecord>& turns) {
    Column column{};
    for (std::size_t t = 0; t < turns.size(); ++t) {
        SCOPED_TRACE("turn " + std::to_string(t + 1));
        const coach::TurnRecord& turn = turns[t];
        // Each turn must start from the column the earlier turns produced.
        EXPECT_EQ(turn.before, column);
        EXPECT_GE(turn.rolls.size(), 1u);
        EXPECT_LE(turn.rolls.size(), 3u);
        // A side that stands records a hold after its last roll too, so holds equal rolls;
        // otherwise there is one hold fewer than rolls.
        const bool stood = turn.holds.size() == turn.rolls.size();
        EXPECT_TRUE(stood || turn.holds.size() + 1 == turn.rolls.size());
        if (stood) {
            // Standing is recorded as all five dice held.
            EXPECT_EQ(turn.holds.back(), (coach::Hold{true, true, true, true, true}));
        }
        for (std::size_t k = 0; k + 1 < turn.rolls.size(); ++k)
            for (int d = 0; d < kDice; ++d)
                if (turn.holds[k][d]) {
                    // A die held after roll k must show the same value in roll k + 1.
                    EXPECT_EQ(turn.rolls[k + 1][d], turn.rolls[k][d]) << "a kept die changed";
                }
        EXPECT_TRUE(isOpen(column, turn.line));
        // Scores the chosen line with the final dice; the result must equal the recorded column
        // after the turn.
        column = scoreLine(column, values(turn.finalDice()), turn.line).column;
        EXPECT_EQ(turn.after, column);
    }
    return column;
}

} // namespace

TEST(GameRecord, BothSidesReplayToTheCardTheGameEndedWith) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameFixture f(seed);
        // No record exists until a game has finished.
        EXPECT_FALSE(f.game.lastGame());
        f.playWholeGame();
        ASSERT_TRUE(f.gameOver());
        ASSERT_TRUE(f.game.lastGame());
        const coach::GameRecord& record = *f.game.lastGame();
        ASSERT_EQ(record.user.size(), 13u);
        ASSERT_EQ(record.pc.size(), 13u);
        EXPECT_EQ(replay(record.user), f.m().card.UserScore);
        EXPECT_EQ(replay(record.pc), f.m().card.PCScore);
        bool held = false;
        for (const auto& turn : record.user)
            for (const auto& hold : turn.holds) held = held || hold != coach::Hold{};
        EXPECT_TRUE(held) << "the scripted player's holds are recorded";
    }
}

TEST(GameRecord, TheComputersRecordedDecisionsAreItsRules) {
    GameFixture f(7);
    f.playWholeGame();
    ASSERT_TRUE(f.game.lastGame());
    const auto& turns = f.game.lastGame()->pc;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        SCOPED_TRACE("round " + std::to_string(t + 1));
        const coach::TurnRecord& turn = turns[t];
        const int round = static_cast<int>(t) + 1;
        Decision decision;
        for (std::size_t k = 0; k < turn.rolls.size(); ++k) {
            // Asks the rules again with the recorded column, this roll's dice, the roll number (1
            // to 3) and the round.
            decision = decide(turn.before, values(turn.rolls[k]), static_cast<Roll>(k + 1), round);
            // Stops at the third roll or once a line is picked; only holds for rolls the computer
            // rolled again after are compared.
            if (k == 2 || decision.line != 0) break;
            coach::Hold expected{};
            for (int d = 1; d <= kDice; ++d) expected[d - 1] = decision.held[d];
            EXPECT_EQ(turn.holds[k], expected);
        }
        // Standing before the third roll is recorded as holding all five dice.
        if (decision.line != 0 && turn.rolls.size() < 3) {
            EXPECT_EQ(turn.holds.back(), (coach::Hold{true, true, true, true, true})) << "stands on the roll";
        }
        // With no line picked during the rolls, the line comes from the end-of-turn choice, using
        // the facts of the last decision.
        const int line = decision.line != 0 ? decision.line : endOfTurnChoice(turn.before, decision.facts);
        EXPECT_EQ(turn.line, line);
    }
}

TEST(GameRecord, AnAbandonedGameLeavesTheLastFinishedOne) {
    GameFixture f(3);
    f.playWholeGame();
    ASSERT_TRUE(f.game.lastGame());
    const Column finished = f.game.lastGame()->user.back().after;
    f.game.startNewGame();
    f.run();
    while (f.m().FirstPlayer == Side::None) f.roll();
    f.run();
    // The new game has passed its roll-off but finished no turn, so it must not replace the
    // finished record.
    f.game.startNewGame(); // dropped after the roll-off
    f.run();
    ASSERT_TRUE(f.game.lastGame());
    EXPECT_EQ(f.game.lastGame()->user.back().after, finished);
}
