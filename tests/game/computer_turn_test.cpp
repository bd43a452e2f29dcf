// A whole computer turn on the virtual clock, as a watcher sees it: every change of the message
// lines, the "HELD" markers, the sounds and the arrow, with the time it happens, and the length
// of every pause in order.

#include "support/game_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using namespace quintabble;
using namespace quintabble::testing;

namespace {

// Two decimals keep the event strings exact, whatever float noise the clock's sums carry.
std::string at(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", t);
    return text;
}

// Runs a task to its end one wake-up at a time, noting each visible change.
struct Watcher {
    // The last state seen; look() records only what differs from it.
    Table& t;
    std::vector<std::string> events;
    std::vector<double> wakeTimes;
    Arr1<std::string, kMessages> messages{};
    std::string held;
    std::size_t soundsHeard = 0;
    Arr1<bool, kArrows> arrows{};

    // The state is captured before the task runs. That way the turn's own clearing of leftovers,
    // such as "OLD" messages, shows up as events.
    explicit Watcher(Table& table) : t(table) {
        messages = t.model().Message;
        held = heldText(t.model());
        soundsHeard = t.sounds.names.size();
    }

    // Each change is stamped with the clock time of this look. Sounds are read from where the
    // previous look stopped. An arrow is noted only when it appears, so hiding one leaves no
    // event.
    void look() {
        const GameScreenModel& m = t.model();
        const std::string now = at(t.clock.now());
        for (int i = 1; i <= kMessages; ++i)
            if (m.Message[i] != messages[i]) events.push_back(now + " M" + std::to_string(i) + " " + m.Message[i]);
        messages = m.Message;
        if (heldText(m) != held) events.push_back(now + " held " + heldText(m));
        held = heldText(m);
        for (; soundsHeard < t.sounds.names.size(); ++soundsHeard)
            events.push_back(now + " sound " + t.sounds.names[soundsHeard]);
        for (int r = 1; r <= kArrows; ++r)
            if (m.Arrow[r].visible && !arrows[r]) events.push_back(now + " arrow " + std::to_string(r));
        for (int r = 1; r <= kArrows; ++r) arrows[r] = m.Arrow[r].visible;
    }

    // scheduler.run drives the task to its first wait, which is seen at time 0. Each clock.step
    // then wakes it once, and the wake time is noted for pauses().
    void run(Task<> task) {
        t.scheduler.run(std::move(task));
        look();
        while (t.clock.step()) {
            wakeTimes.push_back(t.clock.now());
            look();
        }
    }

    // The pauses in order, runs of equal ones written as "0.16x12".
    std::string pauses() const {
        // Each pause is the time since the previous wake-up, and the first is counted from 0.
        // Rounding to hundredths lets equal pauses merge: wakes at 0.7, 0.86 and 1.02 give "0.7
        // 0.16 x2 ". %g prints 0.7, not 0.70.
        std::string out;
        double previous = 0;
        std::vector<std::pair<double, int>> runs;
        for (const double w : wakeTimes) {
            const double length = std::round((w - previous) * 100) / 100;
            previous = w;
            if (!runs.empty() && runs.back().first == length)
                ++runs.back().second;
            else
                runs.emplace_back(length, 1);
        }
        for (const auto& [length, count] : runs) {
            char text[32];
            std::snprintf(text, sizeof text, count > 1 ? "%g x%d " : "%g ", length, count);
            out += text;
        }
        return out;
    }
};

// Leftovers of an earlier turn that the start of the turn must clear.
void dirtyTheScreen(GameScreenModel& m) {
    // Choice[6] and Choice[12], all held markers, every message and the player set to Me: the turn
    // must reset each of these.
    for (int i = 1; i <= kMessages; ++i) m.Message[i] = "OLD";
    for (int d = 1; d <= kDice; ++d) m.Held[d] = true;
    m.Choice[7 - 1].checked = true;
    m.Choice[12].checked = true;
    m.Player = Side::Me;
}

TEST(ComputerTurn, FiveSixesOnTheFirstRollStopAtOnce) {
    Table t;
    dirtyTheScreen(t.model());
    for (const double r : drawsForRoll({{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}})) t.random.values.push_back(r);
    t.game.current().round = 1;

    Watcher w(t);
    w.run(t.game.PCTurn());

    const std::vector<std::string> expected = {
        "0.00 M1 *****    PC's  TURN    *****",
        "0.00 M2 ",
        "0.00 M3 ",
        "0.00 M4 FIRST DICE ROLL",
        "0.00 held 00000",
        "0.00 sound shakedice",
        "2.92 sound RollDice",
        "3.27 sound RollDiceEnd",
        // 1 s still, the decision (nothing to see), 2 s still: then all five markers.
        "6.32 M2 SCORE  50 FOR QUINTABBLE",
        "6.32 M4 ",
        "6.32 held 11111",
        "6.32 sound tada",
        "6.32 arrow 15",
    };
    EXPECT_EQ(w.events, expected);
    // The roll: 0.7 + 12 x 0.16 + 0.3 = 2.92 ends the shake, and eight 0.05 steps bring it to
    // 3.32. It then stays still for 1 s and 2 s, reaching 6.32. After that come sixteen 0.08
    // pauses once the arrow appears (7.60) and a last 1.2, ending at 8.80.
    EXPECT_EQ(w.pauses(), "0.7 0.16 x12 0.3 0.05 x8 1 2 0.08 x16 1.2 ");
    EXPECT_DOUBLE_EQ(std::round(t.clock.now() * 100) / 100, 8.80);

    const GameScreenModel& m = t.model();
    EXPECT_EQ(m.RollCount, 1);
    EXPECT_EQ(m.SelectedLine, 15);
    EXPECT_EQ(m.card.PCScore[Row::FiveOfAKind], "50");
    EXPECT_EQ(m.card.PCScore[Row::GrandTotal], "50");
    // The player switches from the dirtied Me to PC, and every scorable choice is unchecked again.
    EXPECT_EQ(m.Player, Side::PC);
    for (const int r : kScorableLines) EXPECT_FALSE(m.Choice[r].checked) << r;
    EXPECT_FALSE(t.random.ranOut);
    EXPECT_FALSE(t.scheduler.running());
    EXPECT_EQ(t.clock.pending(), 0u);
}

// Row 13 already holds 30 on the computer's column, and the turn plays all three rolls. Dice 3 and
// 4 are held as sixes after roll 2, so only dice 1, 2 and 5 draw on roll 3.
TEST(ComputerTurn, ThreeRollsWithHoldingNoneAndAnEndOfTurnChoice) {
    Table t;
    t.game.current().pc = filledColumn({{13, "30"}});
    t.game.show();
    dirtyTheScreen(t.model());
    t.game.current().round = 2;
    // Roll 1: six faces wanted, nothing kept. Roll 2: the pair of sixes kept. Roll 3: dice 1, 2, 5.
    for (const auto& roll :
         {drawsForRoll({{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}),
          drawsForRoll({{1, 2}, {2, 3}, {3, 6}, {4, 6}, {5, 1}}), drawsForRoll({{1, 1}, {2, 2}, {5, 3}})})
        for (const double r : roll) t.random.values.push_back(r);

    Watcher w(t);
    w.run(t.game.PCTurn());

    const std::vector<std::string> expected = {
        "0.00 M1 *****    PC's  TURN    *****",
        "0.00 M2 ",
        "0.00 M3 ",
        "0.00 M4 FIRST DICE ROLL",
        "0.00 held 00000",
        "0.00 sound shakedice",
        "2.92 sound RollDice",
        "3.27 sound RollDiceEnd",
        "6.32 M2 HOLDING NONE",
        // It stays through the second roll's animation, until that roll's decision.
        "6.32 M4 SECOND DICE ROLL",
        "6.32 sound shakedice",
        "9.24 sound RollDice",
        "9.59 sound RollDiceEnd",
        "10.64 M2 ",
        "10.64 held 00110",
        "12.64 M4 THIRD DICE ROLL",
        "12.64 sound shakedice",
        "15.56 sound RollDice",
        "15.91 sound RollDiceEnd",
        // No marker after the third roll, and no "HOLDING NONE".
        "16.96 held 00000",
        "18.96 M2 SCORE  1 FOR ONE ONE",
        "18.96 M4 ",
        "18.96 arrow 1",
    };
    EXPECT_EQ(w.events, expected);
    // Each roll repeats the 2.92 s shake, eight steps, 1 s and 2 s. The second roll therefore
    // starts at 6.32, its dice are held at 9.64 + 1 = 10.64, and the third roll starts at 12.64.
    EXPECT_EQ(w.pauses(), "0.7 0.16 x12 0.3 0.05 x8 1 2 "
                          "0.7 0.16 x12 0.3 0.05 x8 1 2 "
                          "0.7 0.16 x12 0.3 0.05 x8 1 2 "
                          "0.08 x16 1.2 ");

    const GameScreenModel& m = t.model();
    EXPECT_EQ(m.RollCount, 4);
    EXPECT_EQ(m.SelectedLine, 1);
    EXPECT_EQ(m.card.PCScore[1], "1");
    EXPECT_EQ(m.DiceValue, (Arr1<int, kDice>{0, 1, 2, 6, 6, 3}));
    EXPECT_FALSE(t.random.ranOut);
    // The queued draws are used up exactly, with none left over and none missing.
    EXPECT_TRUE(t.random.values.empty());
    EXPECT_EQ(t.clock.pending(), 0u);
}

TEST(ComputerTurn, EndSounds) {
    const struct {
        const char* what;
        Column card;
        int face;
        std::vector<std::string> endSounds;
    } cases[] = {
        {"fifty", Column{}, 4, {"tada"}},
        {"extra bonus on a line that scores", filledColumn({{15, "50"}}), 4, {"tada"}},
        {"zero with the extra bonus: help, then tada",
         [] {
             Column c = allFilledBut({1});
             c[Row::FiveOfAKind] = "50";
             return c;
         }(),
         6,
         {"help", "tada"}},
        {"zero on a five of a kind line scored 0 before", allFilledBut({1}), 6, {"help"}},
    };
    for (const auto& c : cases) {
        Table t;
        t.game.current().pc = c.card;
        t.game.show();
        t.game.current().round = filledLines(c.card) + 1;
        for (const double r : drawsForRoll({{1, c.face}, {2, c.face}, {3, c.face}, {4, c.face}, {5, c.face}}))
            t.random.values.push_back(r);
        t.scheduler.run(t.game.PCTurn());
        t.clock.runUntilIdle();
        std::vector<std::string> names = t.sounds.names;
        names.erase(names.begin(), names.begin() + 3); // shakedice, RollDice, RollDiceEnd
        EXPECT_EQ(names, c.endSounds) << c.what;
    }
}

// Thirty draws of 0.5 keep the turn from running out. At 5.0 s the turn is waiting; abandoning it
// there must free every task frame and leave no timer pending.
TEST(ComputerTurn, AbandonedMidTurnLeavesNothingBehind) {
    const long framesBefore = liveTaskFrames();
    Table t;
    for (int i = 0; i < 30; ++i) t.random.values.push_back(0.5);
    t.game.current().round = 1;
    t.scheduler.run(t.game.PCTurn());
    t.clock.advance(5.0); // inside the 2 s still of the first roll
    t.game.abandon();
    EXPECT_EQ(liveTaskFrames(), framesBefore);
    EXPECT_EQ(t.clock.pending(), 0u);
}

} // namespace
