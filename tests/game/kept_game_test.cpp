// A game in progress kept and continued: from any point it was kept at, a continued game shows
// the same screen and ends with the same card and the same decisions as the game played through;
// what it keeps reads back as it was written, and a kept file that is damaged, cut short or from
// another version is never continued.

#include "game/kept_game.h"
#include "kept_game_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

using namespace quintabble;
using quintabble::testing::answerOnce;
using quintabble::testing::columnsText;
using quintabble::testing::GameFixture;

namespace {

// What a player sees of the game screen.
void expectSameScreen(const GameScreenModel& a, const GameScreenModel& b) {
    for (int i = 1; i <= kMessages; ++i) EXPECT_EQ(a.Message[i], b.Message[i]) << "message line " << i;
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_EQ(a.Dice[d].picture, b.Dice[d].picture) << "die " << d;
        EXPECT_EQ(a.Dice[d].visible, b.Dice[d].visible) << "die " << d;
        EXPECT_EQ(a.Held[d], b.Held[d]) << "held " << d;
        EXPECT_EQ(a.Hold[d].visible, b.Hold[d].visible) << "hold button " << d;
        if (a.Hold[d].visible) {
            EXPECT_EQ(a.Hold[d].text, b.Hold[d].text) << "hold button " << d;
        }
    }
    for (const int r : kScorableLines) {
        EXPECT_EQ(a.Choice[r].visible, b.Choice[r].visible) << "line button " << r;
        EXPECT_EQ(a.Choice[r].checked, b.Choice[r].checked) << "line button " << r;
    }
    for (int r = 1; r <= kArrows; ++r) EXPECT_EQ(a.Arrow[r].visible, b.Arrow[r].visible) << "arrow " << r;
    EXPECT_EQ(a.card.UserScore, b.card.UserScore);
    EXPECT_EQ(a.card.PCScore, b.card.PCScore);
    EXPECT_EQ(a.RollDice.visible, b.RollDice.visible);
    EXPECT_EQ(a.RollDice.text, b.RollDice.text);
    EXPECT_EQ(a.RollCount, b.RollCount);
    EXPECT_EQ(a.Round, b.Round);
}

struct Played {
    std::string columns;
    coach::GameRecord record;
};

Played playThrough(std::uint64_t seed) {
    GameFixture f(seed);
    f.game.pressNewGame();
    f.run();
    while (answerOnce(f)) {}
    return {columnsText(f.m()), *f.game.lastGame()};
}

} // namespace

// At every point where the game waits for the player, a game continued from what was kept last
// shows the very same screen, and played on by the same player ends as the game played through.
TEST(KeptGame, ContinuedFromEveryWaitTheScreenAndTheEndAreTheSame) {
    for (const std::uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Played through = playThrough(seed);
        GameFixture f(seed);
        std::string kept;
        f.game.onKeep = [&](const GameState& s) { kept = encodeKeptGame(s); };
        f.game.pressNewGame();
        f.run();
        int waits = 0;
        do {
            if (f.gameOver()) break;
            ++waits;
            const KeptGameRead read = decodeKeptGame(kept);
            ASSERT_EQ(read.status, KeptGameRead::Status::Ok) << read.why;
            GameFixture continued(seed + 1000); // another seed: the kept place of the source counts
            ASSERT_TRUE(continued.game.resume(read.state));
            continued.run();
            SCOPED_TRACE("wait " + std::to_string(waits));
            expectSameScreen(f.m(), continued.m());
            if (waits % 7 == 0) { // played to its end from here too
                while (answerOnce(continued)) {}
                EXPECT_EQ(columnsText(continued.m()), through.columns);
                EXPECT_EQ(*continued.game.lastGame(), through.record);
            }
            if (::testing::Test::HasFailure()) return;
        } while (answerOnce(f));
        EXPECT_GT(waits, 50);
    }
}

// The computer's turn kept at each of its decisions goes on from there to the same end.
TEST(KeptGame, AComputersTurnGoesOnFromItsLastDecision) {
    const std::uint64_t seed = 5;
    const Played through = playThrough(seed);
    GameFixture f(seed);
    std::vector<GameState> decisions;
    f.game.onKeep = [&](const GameState& s) {
        if (s.point == GamePoint::ComputerDecided) decisions.push_back(s);
    };
    f.game.pressNewGame();
    f.run();
    while (answerOnce(f)) {}
    ASSERT_GE(decisions.size(), 13u);
    std::mt19937 pick(1);
    for (int n = 0; n < 6; ++n) {
        const GameState& s = decisions[pick() % decisions.size()];
        GameFixture continued(99);
        ASSERT_TRUE(continued.game.resume(decodeKeptGame(encodeKeptGame(s)).state));
        // Still the computer's turn, at its pause after the decision, with its markers shown.
        EXPECT_EQ(continued.m().Message[1], "*****    PC's  TURN    *****");
        EXPECT_EQ(continued.m().Held, s.held);
        while (answerOnce(continued)) {}
        EXPECT_EQ(columnsText(continued.m()), through.columns);
        EXPECT_EQ(*continued.game.lastGame(), through.record);
    }
}

TEST(KeptGame, WhatIsWrittenReadsBackAsItWas) {
    GameFixture f(8);
    std::vector<GameState> points;
    f.game.onKeep = [&](const GameState& s) { points.push_back(s); };
    f.game.pressNewGame();
    f.run();
    while (answerOnce(f)) {}
    ASSERT_FALSE(points.empty());
    for (const GameState& s : points) {
        const KeptGameRead read = decodeKeptGame(encodeKeptGame(s));
        ASSERT_EQ(read.status, KeptGameRead::Status::Ok) << read.why;
        EXPECT_EQ(read.state, s);
    }
}

// Any change to a kept file, any cut, and a game no play can reach, is found out.
TEST(KeptGame, ADamagedFileIsNeverContinued) {
    GameFixture f(4);
    std::string kept;
    f.game.onKeep = [&](const GameState& s) {
        if (s.round == 6 && s.point == GamePoint::PlayerChoose) kept = encodeKeptGame(s);
    };
    f.game.pressNewGame();
    f.run();
    while (answerOnce(f) && kept.empty()) {}
    ASSERT_FALSE(kept.empty());
    std::mt19937 pick(2);
    for (int n = 0; n < 200; ++n) {
        std::string changed = kept;
        changed[pick() % changed.size()] ^= static_cast<char>(1 + pick() % 127);
        EXPECT_EQ(decodeKeptGame(changed).status, KeptGameRead::Status::Damaged);
        EXPECT_EQ(decodeKeptGame(std::string_view(kept).substr(0, pick() % kept.size())).status,
                  KeptGameRead::Status::Damaged);
    }
    EXPECT_EQ(decodeKeptGame("").status, KeptGameRead::Status::Damaged);

    // With its check sum made right, a card no game reaches is still refused.
    const auto resummed = [](GameState s) {
        std::string text = encodeKeptGame(s);
        return decodeKeptGame(text);
    };
    GameState s = decodeKeptGame(kept).state;
    GameState extraLine = s;
    extraLine.user[kScorableLines[12]] = Cell("7");
    extraLine.user[kScorableLines[11]] = Cell("7");
    EXPECT_EQ(resummed(extraLine).status, KeptGameRead::Status::Damaged);
    GameState farRandom = s;
    farRandom.random.drawn = ~std::uint64_t{0};
    EXPECT_EQ(resummed(farRandom).status, KeptGameRead::Status::Damaged);
    GameState wrongSide = s;
    wrongSide.turn = Side::PC;
    EXPECT_EQ(resummed(wrongSide).status, KeptGameRead::Status::Damaged);
}

TEST(KeptGame, AnotherVersionIsToldApart) {
    GameState s;
    std::string text = encodeKeptGame(s);
    const std::size_t at = text.find("version 1");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, "version 2");
    const KeptGameRead read = decodeKeptGame(text);
    EXPECT_EQ(read.status, KeptGameRead::Status::UnknownVersion);
}
