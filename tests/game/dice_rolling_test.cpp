// Rolling the dice on the virtual clock: the random draws and their order, the cup shake, the
// frame-by-frame tumble of each die with its direction and staggered start, the sounds and the
// pauses; rolling one die for the roll-off; the arrow's wiggle; and fair faces over many rolls.

#include "support/game_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace quintabble;

namespace {

// The draw that starts a die on resting frame 4g - 3.
double startOnGroup(int g) { return (g - 1) / 6.0 + 0.01; }
constexpr double kTumble4 = 0.2; // Int(r * 2) = 0
constexpr double kTumble8 = 0.7; // Int(r * 2) = 1

struct Snapshot {
    double time;
    Arr1<int, kDice> frames;
    Arr1<int, kDice> values;
    Arr1<int, kDice> pictures;
    Arr1<bool, kDice> shown;
    bool cupShown;
    int cupPicture;
    std::size_t sounds;
};

struct Roller : quintabble::testing::Table {
    std::vector<Snapshot> snaps;

    void snap() {
        const GameScreenModel& m = model();
        Snapshot s{clock.now(), m.DiceFrame, m.DiceValue, {}, {}, m.Cup.visible, m.Cup.picture, sounds.names.size()};
        for (int d = 1; d <= kDice; ++d) {
            s.pictures[d] = m.Dice[d].picture;
            s.shown[d] = m.Dice[d].visible;
        }
        snaps.push_back(s);
    }
    void run(Task<> task) {
        snaps.clear();
        snap();
        scheduler.run(std::move(task));
        snap();
        while (clock.step()) snap();
    }
    // The frames die d showed, in order: the start frame drawn for the roll, then each step.
    std::vector<int> framesOf(int d) const {
        std::vector<int> frames{snaps[1].frames[d]};
        for (std::size_t i = 2; i < snaps.size(); ++i)
            if (snaps[i].frames[d] != snaps[i - 1].frames[d]) frames.push_back(snaps[i].frames[d]);
        return frames;
    }
    // Which dice made a frame step at each tumbling step.
    std::vector<std::set<int>> steppers() const {
        std::vector<std::set<int>> steps;
        for (std::size_t i = 2; i < snaps.size(); ++i) {
            std::set<int> moved;
            for (int d = 1; d <= kDice; ++d)
                if (snaps[i].frames[d] != snaps[i - 1].frames[d]) moved.insert(d);
            if (!moved.empty()) steps.push_back(moved);
        }
        return steps;
    }
    // When the sound at `index` was asked for.
    double soundTime(std::size_t index) const {
        for (const Snapshot& s : snaps)
            if (s.sounds > index) return s.time;
        return -1;
    }
    // A die resting on `frame`, as the game shows one.
    void setFrame(int d, int frame) {
        game.current().frames[d] = frame;
        game.show();
    }
    // Holds die d, as a turn does before it rolls.
    void hold(int d) {
        game.current().held[d] = true;
        game.show();
    }
};

double hundredths(double t) { return std::round(t * 100) / 100; }

TEST(ShakeAndRoll, DrawsStartFrameThenTumbleDieByDieForTheDiceNotHeld) {
    Roller r;
    r.hold(2);
    r.hold(4);
    r.setFrame(2, 9);
    r.setFrame(4, 17);
    // die 1: group 6, tumble 8; die 3: group 2, tumble 4; die 5: group 4, tumble 8
    r.random.values = {startOnGroup(6), kTumble8, startOnGroup(2), kTumble4, startOnGroup(4), kTumble8};
    r.run(r.game.ShakeAndRoll());

    EXPECT_EQ(r.random.draws, 6);
    const GameScreenModel& m = r.model();
    EXPECT_EQ(m.SpinFrames, (Arr1<int, kDice>{0, 8, 0, 4, 0, 8}));
    // Forward from 21 by 8 wraps to 5; forward from 5 by 4 is 9; forward from 13 by 8 is 21.
    EXPECT_EQ(m.DiceFrame, (Arr1<int, kDice>{0, 5, 9, 9, 17, 21}));
    EXPECT_EQ(m.DiceValue, (Arr1<int, kDice>{0, 3, 2, 2, 4, 5}));
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_TRUE(m.Dice[d].visible) << d;
        EXPECT_EQ(m.Dice[d].picture, m.DiceFrame[d]) << d;
    }
    // The held dice never left their frames.
    for (const Snapshot& s : r.snaps) {
        EXPECT_EQ(s.frames[2], 9);
        EXPECT_EQ(s.frames[4], 17);
    }
}

TEST(ShakeAndRoll, ListedFrameSequences) {
    Roller r;
    for (const int d : {3, 4, 5}) r.hold(d);
    // Die 1 starts on frame 21 and tumbles 8; die 2 starts on frame 1 and tumbles 4.
    r.random.values = {startOnGroup(6), kTumble8, startOnGroup(1), kTumble4};
    r.run(r.game.ShakeAndRoll());

    EXPECT_EQ(r.framesOf(1), (std::vector<int>{21, 22, 23, 24, 1, 2, 3, 4, 5}));
    EXPECT_EQ(r.framesOf(2), (std::vector<int>{1, 24, 23, 22, 21}));
    EXPECT_EQ(r.model().DiceValue[1], 3);
    EXPECT_EQ(r.model().DiceValue[2], 5);
    // The value and the picture follow the frame all through the tumble.
    for (const Snapshot& s : r.snaps)
        for (int d = 1; d <= kDice; ++d) {
            EXPECT_EQ(s.values[d], faceOfFrame(s.frames[d]));
            EXPECT_EQ(s.pictures[d], s.frames[d]);
        }
}

TEST(ShakeAndRoll, EachDieStartsOneStepAfterTheOneBefore) {
    Roller r;
    r.random.values = {0.0, kTumble4, 0.0, kTumble8, 0.0, kTumble4, 0.0, kTumble4, 0.0, kTumble4};
    r.run(r.game.ShakeAndRoll());
    // Die 2 tumbles 8 steps (2..9), the others 4 (d..d+3); dice 2 and 4 step backwards.
    const std::vector<std::set<int>> expected = {{1},          {1, 2},    {1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5},
                                                 {2, 3, 4, 5}, {2, 4, 5}, {2, 5},    {2}};
    EXPECT_EQ(r.steppers(), expected);
    EXPECT_EQ(r.model().DiceFrame, (Arr1<int, kDice>{0, 5, 17, 5, 21, 5}));
}

TEST(ShakeAndRoll, OnlyDieFiveTumblesFromStepFive) {
    for (const double tumble : {kTumble4, kTumble8}) {
        Roller r;
        for (int d = 1; d <= 4; ++d) {
            r.hold(d);
            r.setFrame(d, 4 * d - 3);
        }
        r.random.values = {startOnGroup(3), tumble};
        r.run(r.game.ShakeAndRoll());
        const int steps = tumble == kTumble4 ? 4 : 8;
        EXPECT_EQ(r.steppers(), std::vector<std::set<int>>(steps, std::set<int>{5}));
        // Steps 5.. run from the end of the shake, one every 0.05 s.
        EXPECT_DOUBLE_EQ(hundredths(r.clock.now()), hundredths(2.92 + 0.05 * steps));
        for (int d = 1; d <= 4; ++d) EXPECT_EQ(r.model().DiceFrame[d], 4 * d - 3) << "held dice keep their frames";
        EXPECT_EQ(r.random.draws, 2);
    }
}

TEST(ShakeAndRoll, CupSoundsAndPauses) {
    Roller r;
    r.model().Arrow[7].visible = true;
    r.random.values = {0.0, kTumble4, 0.0, kTumble4, 0.0, kTumble8, 0.0, kTumble4, 0.0, kTumble4};
    r.run(r.game.ShakeAndRoll());

    EXPECT_EQ(r.sounds.names, (std::vector<std::string>{"shakedice", "RollDice", "RollDiceEnd"}));
    EXPECT_DOUBLE_EQ(r.soundTime(0), 0.0);
    EXPECT_DOUBLE_EQ(hundredths(r.soundTime(1)), 2.92);
    // Last step: die 3 ends at 3 + 8 - 1 = 10; steps 1..10, the last at 2.92 + 9 x 0.05.
    EXPECT_DOUBLE_EQ(hundredths(r.soundTime(2)), 3.37);
    EXPECT_DOUBLE_EQ(hundredths(r.clock.now()), 3.42);
    EXPECT_FALSE(r.model().Arrow[7].visible);

    // The cup: shown with picture 1 at once, then 2 and 1 in turn every 0.16 s after 0.7 s,
    // picture 2 for the last 0.3 s, hidden at 2.92.
    std::vector<std::pair<double, int>> cup;
    for (const Snapshot& s : r.snaps) {
        const int shown = s.cupShown ? s.cupPicture : 0;
        if (cup.empty() || cup.back().second != shown) cup.emplace_back(hundredths(s.time), shown);
    }
    std::vector<std::pair<double, int>> expected = {{0.0, 0}, {0.0, 1}};
    for (int i = 0; i < 6; ++i) {
        expected.emplace_back(hundredths(0.7 + 0.32 * i), 2);
        expected.emplace_back(hundredths(0.86 + 0.32 * i), 1);
    }
    expected.emplace_back(2.62, 2);
    expected.emplace_back(2.92, 0);
    EXPECT_EQ(cup, expected);

    // Every rolled die is hidden through the shake and shown at its first step.
    for (const Snapshot& s : r.snaps) {
        if (s.time > 0 && s.time < 2.9) {
            for (int d = 1; d <= kDice; ++d) EXPECT_FALSE(s.shown[d]) << s.time;
        }
    }
    for (int d = 1; d <= kDice; ++d) {
        for (const Snapshot& s : r.snaps) {
            const double firstStep = 2.92 + 0.05 * (d - 1);
            if (s.time > 0.0 && hundredths(s.time) < hundredths(firstStep)) {
                EXPECT_FALSE(s.shown[d]) << d << " " << s.time;
            }
            if (hundredths(s.time) >= hundredths(firstStep)) {
                EXPECT_TRUE(s.shown[d]) << d << " " << s.time;
            }
        }
    }
}

TEST(ShakeAndRoll, AllHeldOnlyHidesTheArrows) {
    Roller r;
    for (int d = 1; d <= kDice; ++d) r.hold(d);
    r.model().Arrow[3].visible = r.model().Arrow[16].visible = true;
    const Arr1<int, kDice> frames = r.model().DiceFrame;
    r.run(r.game.ShakeAndRoll());
    EXPECT_EQ(r.random.draws, 0);
    EXPECT_TRUE(r.sounds.names.empty());
    EXPECT_EQ(r.clock.now(), 0.0);
    EXPECT_EQ(r.model().DiceFrame, frames);
    EXPECT_FALSE(r.model().Cup.visible);
    for (const Snapshot& s : r.snaps) EXPECT_FALSE(s.cupShown);
    for (int a = 1; a <= kArrows; ++a) EXPECT_FALSE(r.model().Arrow[a].visible);
    EXPECT_FALSE(r.scheduler.running());
}

TEST(RollOneDie, ShakesThenTumblesForwardFourEightOrTwelveFrames) {
    const struct {
        double tumbleDraw;
        int steps;
    } cases[] = {{0.0, 4}, {0.5, 8}, {0.99, 12}};
    for (const auto& c : cases) {
        Roller r;
        r.model().Message[4] = "CLICK BELOW TO ROLL DICE";
        r.model().Arrow[2].visible = true;
        r.random.values = {startOnGroup(2), c.tumbleDraw};
        r.run(r.game.RollOneDie(3));

        EXPECT_EQ(r.model().Message[4], "");
        EXPECT_TRUE(r.model().Arrow[2].visible) << "arrows untouched";
        EXPECT_EQ(r.random.draws, 2);
        std::vector<int> expected;
        for (int i = 0; i <= c.steps; ++i) expected.push_back((5 + i - 1) % 24 + 1);
        EXPECT_EQ(r.framesOf(3), expected);
        EXPECT_EQ(r.sounds.names, (std::vector<std::string>{"shakedice", "rolldice", "rolldiceend"}));
        EXPECT_DOUBLE_EQ(hundredths(r.soundTime(1)), 2.92);
        EXPECT_DOUBLE_EQ(hundredths(r.soundTime(2)), hundredths(2.92 + 0.05 * (c.steps - 1)));
        EXPECT_DOUBLE_EQ(hundredths(r.clock.now()), hundredths(2.92 + 0.05 * c.steps));
        // Hidden through the shake; shown as the cup goes, before the first step.
        for (const Snapshot& s : r.snaps) {
            if (s.time > 0 && hundredths(s.time) < 2.92) {
                EXPECT_FALSE(s.shown[3]);
            }
            if (hundredths(s.time) >= 2.92) {
                EXPECT_TRUE(s.shown[3]);
            }
        }
    }
}

TEST(AnimateArrow, PokesSevenPixelsLeftEightTimesAndEndsWhereItStarted) {
    Roller r;
    ArrowElement& arrow = r.model().Arrow[12];
    arrow.x = 300;
    for (int wiggle = 0; wiggle < 2; ++wiggle) {
        std::vector<std::pair<double, int>> positions;
        const double start = r.clock.now();
        r.scheduler.run(r.game.AnimateArrow(12));
        positions.emplace_back(hundredths(r.clock.now() - start), arrow.x);
        while (r.clock.step()) positions.emplace_back(hundredths(r.clock.now() - start), arrow.x);
        std::vector<std::pair<double, int>> expected;
        for (int i = 1; i <= 16; ++i) expected.emplace_back(hundredths(0.08 * (i - 1)), i % 2 == 1 ? 293 : 300);
        expected.emplace_back(1.28, 300);
        EXPECT_EQ(positions, expected);
        EXPECT_TRUE(arrow.visible);
    }
}

TEST(DiceFairness, EveryFaceComesUpAboutEquallyOften) {
    VirtualClock clock;
    Scheduler scheduler{clock};
    SeededRandom random{20240611};
    Sound sound;
    ProgramState program;
    Game game{scheduler, random, sound, program};
    game.load();

    std::array<int, 7> counts{};
    const int rolls = 4000;
    for (int i = 0; i < rolls; ++i) {
        scheduler.run(game.ShakeAndRoll());
        clock.runUntilIdle();
        for (int d = 1; d <= kDice; ++d) ++counts[game.model().DiceValue[d]];
    }
    const double expected = rolls * kDice / 6.0;
    double chiSquare = 0;
    for (int f = 1; f <= 6; ++f) chiSquare += (counts[f] - expected) * (counts[f] - expected) / expected;
    // 5 degrees of freedom: above 20.5 once in a thousand fair runs.
    EXPECT_LT(chiSquare, 20.5);
    // And a die that never showed some face would not slip through.
    for (int f = 1; f <= 6; ++f) EXPECT_GT(counts[f], expected * 0.9) << f;
}

} // namespace
