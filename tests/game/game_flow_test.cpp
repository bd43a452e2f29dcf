// Whole games and the human turn on the virtual clock, with a scripted player.

#include "game_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quintabble;
using quintabble::testing::GameFixture;

namespace {

// Adds value() of rows first to last inclusive, so (1, 6) covers the six upper lines.
long rowSum(const Column& c, int first, int last) {
    long sum = 0;
    for (int r = first; r <= last; ++r) sum += c[r].value();
    return sum;
}

// Totals show blank rather than "0": 0 gives "" and 12 gives "12".
std::string blankIfZero(long v) { return v == 0 ? "" : std::to_string(v); }

// Totals that agree with the lines, by the card's own rules.
void expectTotalsAgree(const Column& c, const char* who) {
    // Labels each failure with the side being checked, since both columns go through the same
    // checks.
    SCOPED_TRACE(who);
    const long upper = rowSum(c, 1, 6);
    EXPECT_EQ(c[Row::UpperTotal], blankIfZero(upper));
    // The upper bonus is 35 once the upper lines reach 63. With upper 63 the bonus is "35" and the
    // section total "98"; with 62 the bonus is "" and the total "62".
    EXPECT_EQ(c[Row::UpperBonus], upper >= 63 ? "35" : "");
    EXPECT_EQ(c[Row::UpperSectionTotal], blankIfZero(upper + (upper >= 63 ? 35 : 0)));
    EXPECT_EQ(c[Row::LowerTotal], blankIfZero(rowSum(c, Row::ThreeOfAKind, Row::Chance)));
    // The upper section total is shown a second time, above the lower section, and must match the
    // first.
    EXPECT_EQ(c[Row::UpperSectionAgain], c[Row::UpperSectionTotal]);
    // Unlike the other totals, the grand total is built with to_string, so a zero grand total is
    // expected as "0" rather than blank.
    EXPECT_EQ(c[Row::GrandTotal], std::to_string(c[Row::UpperSectionAgain].value() + c[Row::LowerTotal].value()));
}

// Starts a game and plays the roll-off until the user is to start (or the computer, when
// `userFirst` is false); returns the seed used.
std::uint64_t seedWhereFirstIs(bool userFirst) {
    // Has no upper bound: it relies on some seed producing the wanted first player.
    for (std::uint64_t seed = 1;; ++seed) {
        // A fresh fixture for each seed, so the seeded random sequence starts from the beginning
        // every time.
        GameFixture f(seed);
        f.game.pressNewGame();
        f.run();
        while (f.m().FirstPlayer == Side::None) f.roll();
        // The caller replays the same presses from this seed, so it gets the same roll-off result.
        if ((f.m().FirstPlayer == Side::Me) == userFirst) return seed;
    }
}

// A fixture whose user is about to make the first roll of round 1.
struct UserTurn : GameFixture {
    // Same seed and same presses as seedWhereFirstIs, so the roll-off again ends with the user
    // first.
    UserTurn() : GameFixture(seedWhereFirstIs(true)) {
        game.pressNewGame();
        run();
        while (m().FirstPlayer == Side::None) roll();
        // Runs once more so no pause is left pending before the user's first roll.
        run();
    }
    // Presses only the free dice, because a second press on a held die frees it again.
    void holdAll() {
        for (int d = 1; d <= kDice; ++d)
            if (!m().Held[d]) hold(d);
    }
    // Rolls, holds everything (which ends the rolling), sets the dice and previews `line`.
    void previewWithDice(std::initializer_list<int> faces, int line) {
        // First roll of the turn: all dice go into the cup.
        roll();
        holdAll();
        // With every die held this press rolls nothing and goes straight to the line choice.
        roll();
        // The faces are forced after the roll, so the rolled values do not replace them.
        setDice(faces);
        // Choosing a line only previews it; the confirm press is still needed to score it.
        choose(line);
    }
    // Sets the values the dice are scored by.
    void setDice(std::initializer_list<int> faces) {
        // Dice are numbered from 1.
        int d = 1;
        for (const int face : faces) {
            // A die's value comes from its resting animation frame, so the frame is set rather
            // than a number.
            game.current().frames[d] = restingFrameOf(face);
            ++d;
        }
        // Refreshes the screen model from the changed game state, so the preview sees the new
        // dice.
        game.show();
    }
};

} // namespace

TEST(WholeGame, EveryLineFilledOnceTotalsAgreeAndTheResultMatches) {
    // Counts the live task frames before any game, to check at the end that none outlive their
    // fixtures.
    const long framesBefore = liveTaskFrames();
    // Twelve seeds give twelve different whole games played by the same scripted player.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        GameFixture f(seed);
        f.playWholeGame();
        ASSERT_TRUE(f.gameOver());
        const auto& card = f.m().card;
        for (const int r : kScorableLines) {
            EXPECT_FALSE(card.UserScore[r].empty()) << "user line " << r;
            EXPECT_FALSE(card.PCScore[r].empty()) << "pc line " << r;
        }
        expectTotalsAgree(card.UserScore, "user");
        expectTotalsAgree(card.PCScore, "pc");
        // After thirteen rounds the round counter has moved one past the last round.
        EXPECT_EQ(f.m().Round, 14);

        const long user = card.UserScore[Row::GrandTotal].value();
        const long pc = card.PCScore[Row::GrandTotal].value();
        // Compares the grand totals as numbers: more for the user is a win, more for the computer
        // a loss, and equal is a draw.
        const std::string banner = user > pc   ? "*****     YOU  WIN     *****"
                                   : pc > user ? "*****     PC  WINS     *****"
                                               : "*****    DRAWN GAME    *****";
        const std::string sound = user > pc ? "applause" : pc > user ? "laugh" : "fart";
        EXPECT_EQ(f.m().Message[1], banner);
        // The second message line is cleared when the result is shown.
        EXPECT_EQ(f.m().Message[2], "");
        ASSERT_FALSE(f.sounds.names.empty());
        EXPECT_EQ(f.sounds.names.back(), sound);
        // The final totals are also copied into the program state, unchanged from the card.
        EXPECT_EQ(f.program.UserFinal, card.UserScore[Row::GrandTotal]);
        EXPECT_EQ(f.program.PCFinal, card.PCScore[Row::GrandTotal]);

        // The sounds in their order: every shake is followed by its roll, every roll ends, and
        // each of the user's thirteen turns begins with the chimes.
        const auto& names = f.sounds.names;
        // Thirteen chimes, one for each turn of the user.
        EXPECT_EQ(std::count(names.begin(), names.end(), "chimes"), 13);
        // Stops one short of the end, so names[i + 1] always exists.
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            if (names[i] == "shakedice") {
                // The roll sound has two spellings, and each one must be followed by its own end
                // sound.
                EXPECT_TRUE(names[i + 1] == "RollDice" || names[i + 1] == "rolldice") << i;
            }
            if (names[i] == "RollDice") {
                EXPECT_EQ(names[i + 1], "RollDiceEnd") << i;
            }
            if (names[i] == "rolldice") {
                EXPECT_EQ(names[i + 1], "rolldiceend") << i;
            }
        }
        // Indexing is safe here because the sound list was checked to be non-empty above.
        EXPECT_EQ(names[0], "shakedice") << "the roll-off comes first";

        for (int r = 1; r <= kArrows; ++r) EXPECT_FALSE(f.m().Arrow[r].visible);
        // No timer may be left once the game is over.
        EXPECT_EQ(f.clock.pending(), 0u);
    }
    // Every fixture has been destroyed by now, so the frame count must be back where it started.
    EXPECT_EQ(liveTaskFrames(), framesBefore);
}

// A string comparison would rank "99" above "100". These cases show the result is decided on
// numbers, and that a blank total ties with "0".
TEST(WholeGame, ResultIsComparedAsNumbers) {
    const struct {
        const char* user;
        const char* pc;
        const char* banner;
        const char* sound;
    } cases[] = {
        {"99", "100", "*****     PC  WINS     *****", "laugh"},
        {"100", "99", "*****     YOU  WIN     *****", "applause"},
        {"200", "200", "*****    DRAWN GAME    *****", "fart"},
        {"", "0", "*****    DRAWN GAME    *****", "fart"},
    };
    for (const auto& c : cases) {
        GameFixture f;
        f.m().card.UserScore[Row::GrandTotal] = c.user;
        f.m().card.PCScore[Row::GrandTotal] = c.pc;
        // Called directly on a fixture that never started a game, so it is the only sound
        // produced.
        f.game.AnnounceResult();
        EXPECT_EQ(f.m().Message[1], c.banner) << c.user << " v " << c.pc;
        // Every banner is the same width, 28 characters.
        EXPECT_EQ(std::string(c.banner).size(), 28u);
        ASSERT_EQ(f.sounds.names.size(), 1u);
        EXPECT_EQ(f.sounds.names[0], c.sound);
        EXPECT_EQ(f.program.UserFinal, c.user);
        EXPECT_EQ(f.program.PCFinal, c.pc);
    }
}

TEST(WholeGame, RollOffRepeatsOnEqualDiceUntilOneSideIsHigher) {
    // One roll-off press: the user's die, the pause, the computer's die.
    const auto rollOff = [](GameFixture& f) {
        // rfind(…, 0) == 0 is a prefix test: the clock steps until the computer's roll has been
        // announced.
        f.game.pressRollDice();
        while (f.m().Message[3].rfind("PC ROLLED", 0) != 0) f.clock.step();
    };
    // Find a seed whose first roll-off is a tie.
    for (std::uint64_t seed = 1; seed < 500; ++seed) {
        GameFixture f(seed);
        f.game.pressNewGame();
        f.run();
        EXPECT_EQ(f.m().Message[1], "LET'S SEE WHO GOES FIRST");
        // During the roll-off only dice 1 and 3 are used; die 2 stays hidden.
        EXPECT_FALSE(f.m().Dice[2].visible);
        rollOff(f);
        // This seed decided the first player at once, so it cannot test a tie.
        if (f.m().FirstPlayer != Side::None) continue;
        EXPECT_EQ(f.m().Message[4], "THE SAME - LET'S TRY AGAIN");
        // Lets the tie message pause run out, after which the roll-off waits for another press.
        f.run();
        EXPECT_EQ(f.m().Message[1], "THE SAME - LET'S TRY AGAIN");
        EXPECT_EQ(f.m().Message[4], "CLICK BELOW TO ROLL DICE");
        EXPECT_TRUE(f.waitingToRoll());
        // Ties can repeat, so the roll-off presses go on until one side is higher.
        while (f.m().FirstPlayer == Side::None) {
            f.run();
            rollOff(f);
        }
        // The user's roll-off die is die 1 and the computer's is die 3.
        const bool userFirst = f.m().DiceValue[1] > f.m().DiceValue[3];
        EXPECT_EQ(f.m().FirstPlayer, userFirst ? Side::Me : Side::PC);
        EXPECT_EQ(f.m().Message[4], userFirst ? "YOU MAY GO FIRST" : "PC WILL GO FIRST");
        // The decision stays 2 s, then all five dice are shown and the first turn begins.
        f.clock.advance(1.99);
        EXPECT_FALSE(f.m().Dice[2].visible);
        f.clock.advance(0.01);
        EXPECT_EQ(f.m().Player, userFirst ? Side::Me : Side::PC);
        if (userFirst) {
            for (int d = 1; d <= kDice; ++d) EXPECT_TRUE(f.m().Dice[d].visible);
        } else {
            EXPECT_EQ(f.m().Message[1], "*****    PC's  TURN    *****");
        }
        return;
    }
    FAIL() << "no tied roll-off found";
}

TEST(HumanTurn, FirstRollRollsAllDiceWithNoHoldOffered) {
    UserTurn t;
    EXPECT_EQ(t.m().Message[1], "*****    YOUR  TURN    *****");
    EXPECT_EQ(t.m().Message[4], "CLICK BELOW TO ROLL DICE");
    EXPECT_EQ(t.sounds.names.back(), "chimes");
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_FALSE(t.m().Hold[d].visible);
        EXPECT_FALSE(t.m().Held[d]);
    }
    // Pressed without run(), so the state at the moment of the press can be checked.
    t.game.pressRollDice();
    EXPECT_EQ(t.m().Message[1], "YOUR FIRST DICE ROLL");
    for (int d = 1; d <= kDice; ++d) EXPECT_FALSE(t.m().Dice[d].visible) << "every die goes into the cup";
    t.run();
    // The count has already moved on to the next roll: 2 after the first.
    EXPECT_EQ(t.m().RollCount, 2);
    for (int d = 1; d <= kDice; ++d) EXPECT_TRUE(t.m().Hold[d].visible);
    EXPECT_EQ(t.m().Message[2], "USE BUTTONS TO HOLD DICE AND CANCEL HOLD");
    EXPECT_EQ(t.m().Message[3], "WHEN FINISHED - ");
}

TEST(HumanTurn, HoldTwiceLeavesTheDieFree) {
    UserTurn t;
    t.roll();
    // Holding also moves the focus back to the roll button.
    t.hold(3);
    EXPECT_TRUE(t.m().Held[3]);
    EXPECT_EQ(t.m().Hold[3].text, "CANCEL");
    EXPECT_EQ(t.m().focus, GameFocus::RollDice);
    t.hold(3);
    EXPECT_FALSE(t.m().Held[3]);
    EXPECT_EQ(t.m().Hold[3].text, "HOLD");
}

TEST(HumanTurn, HeldDiceKeepTheirFaces) {
    UserTurn t;
    t.roll();
    t.hold(2);
    t.hold(5);
    // Frames are compared because a held die must not animate, not merely land on the same face.
    const int frame2 = t.m().DiceFrame[2];
    const int frame5 = t.m().DiceFrame[5];
    t.roll();
    EXPECT_EQ(t.m().DiceFrame[2], frame2);
    EXPECT_EQ(t.m().DiceFrame[5], frame5);
}

TEST(HumanTurn, AllHeldRollsNothingAndGoesStraightToTheLineChoice) {
    UserTurn t;
    t.roll();
    t.holdAll();
    // Sound count before the press, to show that rolling no dice makes no sound.
    const auto soundsBefore = t.sounds.names.size();
    t.game.pressRollDice();
    EXPECT_EQ(t.m().Message[1], "YOUR SECOND DICE ROLL");
    t.run();
    EXPECT_EQ(t.sounds.names.size(), soundsBefore) << "no cup, no sound";
    EXPECT_TRUE(t.waitingForLine());
    EXPECT_EQ(t.m().Message[3], "CLICK BUTTON BESIDE SELECTED SCORE LINE");
    EXPECT_FALSE(t.m().RollDice.visible) << "Confirm Selection is not offered before a line is chosen";
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_FALSE(t.m().Hold[d].visible);
        EXPECT_FALSE(t.m().Held[d]);
    }
}

TEST(HumanTurn, AfterTheThirdRollTheChoiceBeginsWithoutAPress) {
    UserTurn t;
    t.roll();
    t.roll();
    // The third roll ends the rolling with no further press.
    t.roll();
    EXPECT_EQ(t.m().Message[1], "YOUR THIRD DICE ROLL");
    EXPECT_TRUE(t.waitingForLine());
}

TEST(HumanTurn, PreviewOfAnotherLineTakesTheFirstBackAndConfirmScoresTheLast) {
    UserTurn t;
    t.previewWithDice({2, 2, 3, 3, 3}, 12);
    EXPECT_EQ(t.m().card.UserScore[Row::FullHouse], "25");
    EXPECT_EQ(t.m().Message[2], "SCORE  25 FOR A FULL HOUSE");
    EXPECT_EQ(t.m().Message[3], "") << "the instruction goes once a line is chosen";
    EXPECT_TRUE(t.waitingToConfirm());
    t.choose(1);
    EXPECT_EQ(t.m().card.UserScore[Row::FullHouse], "");
    EXPECT_EQ(t.m().card.UserScore[1], "0");
    EXPECT_EQ(t.m().card.UserScore[Row::GrandTotal], "0");
    EXPECT_EQ(t.m().SelectedLine, 1);
    // Confirming scores the last line previewed. A zero score plays "stupidlaugh".
    t.confirm();
    EXPECT_EQ(t.m().card.UserScore[1], "0");
    EXPECT_EQ(t.m().card.UserScore[Row::FullHouse], "");
    EXPECT_NE(std::find(t.sounds.names.begin(), t.sounds.names.end(), "stupidlaugh"), t.sounds.names.end());
}

TEST(HumanTurn, ClosingPausesAndSoundsByScore) {
    const struct {
        std::initializer_list<int> dice;
        int line;
        std::vector<std::string> sounds; // after the confirm press
        double closing;                  // seconds from confirm to the computer's turn
    } cases[] = {
        {{6, 6, 6, 6, 6}, 15, {"tada"}, 1.5},
        {{1, 2, 3, 4, 5}, 6, {"stupidlaugh"}, 1.0},
        {{1, 2, 3, 4, 5}, 1, {}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        UserTurn t;
        t.previewWithDice(c.dice, c.line);
        const auto before = t.sounds.names.size();
        const double pressed = t.clock.now();
        t.game.pressRollDice();
        // Step the clock until the computer's turn has begun.
        while (t.m().Message[1] != "*****    PC's  TURN    *****" && t.clock.step()) {}
        // 1e-9 allows for floating-point error on the clock's seconds.
        EXPECT_NEAR(t.clock.now() - pressed, c.closing, 1e-9);
        // The computer's turn starts with its cup at that same moment: leave its sound out.
        std::vector<std::string> after(t.sounds.names.begin() + before, t.sounds.names.end());
        // Only a trailing "shakedice" is dropped, since the computer's cup starts at the same
        // moment the pause ends.
        if (!after.empty() && after.back() == "shakedice") after.pop_back();
        EXPECT_EQ(after, c.sounds);
        for (const int r : kScorableLines) EXPECT_FALSE(t.m().Choice[r].visible);
    }
}

TEST(HumanTurn, AClickDuringTheClosingPauseChangesNothing) {
    UserTurn t;
    t.previewWithDice({2, 2, 3, 3, 3}, 12);
    t.game.pressRollDice(); // confirm
    // Half a second into the 1 s closing pause.
    t.clock.advance(0.5);   // the line buttons are still shown during the closing pause
    ASSERT_TRUE(t.m().Choice[1].visible);
    t.game.chooseLine(1);
    EXPECT_EQ(t.m().card.UserScore[Row::FullHouse], "25");
    EXPECT_EQ(t.m().card.UserScore[1], "");
}

TEST(HumanTurn, OnlyOpenLinesGetALineButton) {
    UserTurn t;
    // A line scored earlier is closed even when its score is "0".
    t.game.current().user[4] = "0"; // scored zero earlier: closed
    t.game.current().user[Row::LowStraight] = "30";
    t.game.show();
    t.roll();
    t.roll();
    t.roll();
    for (const int r : kScorableLines) EXPECT_EQ(t.m().Choice[r].visible, r != 4 && r != 13) << r;
}

// --- abandoning ----------------------------------------------------------------------------

namespace {

enum class Stage { RollOff, RollAnimation, Choosing, Confirming, ComputerTurn };

// Starts a new game and stops it part way through the given stage, with timers still pending.
void bringTo(GameFixture& f, Stage stage) {
    f.game.pressNewGame();
    f.run();
    if (stage == Stage::RollOff) {
        f.game.pressRollDice();
        // One second in, the roll-off cup is still shaking.
        f.clock.advance(1.0); // the cup is shaking
        return;
    }
    // The decisive roll-off press runs on to the user's first roll (after the computer's turn
    // when the computer starts).
    while (f.m().FirstPlayer == Side::None) f.roll();
    // The user rolls three times, takes the first open line and confirms; the clock then steps to
    // the computer's turn and runs 2 s into it.
    if (stage == Stage::ComputerTurn) {
        f.roll();
        f.roll();
        f.roll();
        f.choose(f.firstOpenLine());
        f.game.pressRollDice();
        while (f.m().Player != Side::PC) f.clock.step();
        f.clock.advance(2.0);
        return;
    }
    f.game.pressRollDice();
    if (stage == Stage::RollAnimation) {
        // Three seconds after the first roll press, the dice are tumbling.
        f.clock.advance(3.0); // past the cup, into the tumbling
        return;
    }
    // Finishes the first roll. Two more rolls make three, which opens the line choice on its own.
    f.run();
    f.roll();
    f.roll();
    // Choosing a line leaves the game waiting for the confirm press.
    if (stage == Stage::Confirming) f.choose(f.firstOpenLine());
}

} // namespace

TEST(Abandon, NewGameDropsTheRunningGameAtEveryStage) {
    const Stage stages[] = {Stage::RollOff, Stage::RollAnimation, Stage::Choosing, Stage::Confirming,
                            Stage::ComputerTurn};
    // What a freshly started game holds while it waits for its first press.
    long framesOfAWaitingGame = 0;
    {
        const long before = liveTaskFrames();
        GameFixture fresh;
        fresh.game.pressNewGame();
        fresh.run();
        // Frames held by a new game waiting for its first roll-off press, the baseline each
        // abandoned game must come back to.
        framesOfAWaitingGame = liveTaskFrames() - before;
    }
    for (const Stage stage : stages) {
        SCOPED_TRACE(static_cast<int>(stage));
        const long before = liveTaskFrames();
        GameFixture f(7);
        bringTo(f, stage);
        ASSERT_TRUE(f.game.inProgress());

        // startNewGame abandons the running game, where pressNewGame was used to begin one.
        f.game.startNewGame();
        const auto soundsAtRestart = f.sounds.names.size();
        f.run();
        EXPECT_EQ(f.sounds.names.size(), soundsAtRestart) << "no sound of the old game";
        // Every timer of the abandoned game is gone.
        EXPECT_EQ(f.clock.pending(), 0u) << "no timer of the old game";
        // The abandoned game's frames are released, leaving only those of the new waiting game.
        EXPECT_EQ(liveTaskFrames() - before, framesOfAWaitingGame);

        // The screen is back to its between-games state, and the new game's roll-off waits.
        const auto& m = f.m();
        EXPECT_FALSE(m.Cup.visible);
        EXPECT_TRUE(m.Dice[1].visible);
        EXPECT_TRUE(m.Dice[3].visible);
        EXPECT_EQ(m.RollDice.text, "Roll Dice");
        EXPECT_TRUE(m.RollDice.visible);
        EXPECT_EQ(m.Message[1], "LET'S SEE WHO GOES FIRST");
        for (const int r : kScorableLines) {
            EXPECT_EQ(m.card.UserScore[r], "");
            EXPECT_EQ(m.card.PCScore[r], "");
            EXPECT_FALSE(m.Choice[r].visible);
        }
        for (int d = 1; d <= kDice; ++d) EXPECT_FALSE(m.Held[d]);

        // The first press of the new game rolls die 1 alone, as every roll-off does.
        const int frame2 = m.DiceFrame[2];
        f.game.pressRollDice();
        while (f.m().Message[3].rfind("PC ROLLED", 0) != 0) f.clock.step();
        EXPECT_EQ(f.sounds.names[soundsAtRestart], "shakedice");
        // The roll-off uses the lowercase roll sound.
        EXPECT_EQ(f.sounds.names[soundsAtRestart + 1], "rolldice");
        EXPECT_EQ(f.m().DiceFrame[2], frame2);
    }
}

TEST(Abandon, AnArrowCutShortInItsWiggleGoesHome) {
    GameFixture f(7);
    bringTo(f, Stage::ComputerTurn);
    // On to the moment the computer's arrow pokes to the left.
    const auto displaced = [&] {
        for (int r = 1; r <= kArrows; ++r)
            if (f.m().Arrow[r].x != GameScreenModel::kArrowHomeX) return r;
        return 0;
    };
    // Bounded at 10000 steps, so a computer turn without a wiggle fails the assert instead of
    // hanging.
    for (int step = 0; step < 10000 && displaced() == 0; ++step) f.clock.step();
    const int row = displaced();
    ASSERT_NE(row, 0);

    f.game.startNewGame();
    f.run();
    for (int r = 1; r <= kArrows; ++r) EXPECT_EQ(f.m().Arrow[r].x, GameScreenModel::kArrowHomeX) << r;
    // The next wiggle of that arrow pokes from its home and ends there.
    f.scheduler.abandon();
    f.scheduler.run(f.game.AnimateArrow(row));
    // The wiggle's first move puts the arrow 7 to the left of home.
    EXPECT_EQ(f.m().Arrow[row].x, GameScreenModel::kArrowHomeX - 7);
    f.run();
    // Running the rest of the wiggle returns the arrow to home.
    EXPECT_EQ(f.m().Arrow[row].x, GameScreenModel::kArrowHomeX);
}
