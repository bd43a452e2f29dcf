#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quintabble;

namespace {

// Steps on a virtual clock, each logged with the virtual time it happened at.
struct Logged {
    VirtualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::pair<std::string, double>> log;
    bool flag = false;

    void note(const std::string& what) { log.emplace_back(what, clock.now()); }
};

// A little script of steps.
struct Script : Logged {
    int value = 0;

    Task<> pauses(double seconds) {
        note("start");
        co_await scheduler.pause(seconds);
        note("end");
    }
    Task<> waitsForFlag() {
        note("waiting");
        co_await scheduler.until([this] { return flag; });
        note("flag seen");
    }
    // A button handler that sets the flag, then animates for a while.
    Task<> handlerThatAnimates() {
        flag = true;
        note("handler set flag");
        co_await scheduler.pause(0.5);
        co_await scheduler.pause(0.5);
        note("handler done");
    }
    Task<int> leaf() {
        co_await scheduler.until([this] { return value != 0; });
        co_return value * 2;
    }
    Task<int> middle() {
        co_await scheduler.pause(0.25);
        const int v = co_await leaf();
        co_return v + 1;
    }
    Task<> root() {
        note("root");
        const int v = co_await middle();
        note("got " + std::to_string(v));
    }
    Task<int> immediate(int i) { co_return i; }
    Task<> manyImmediateChildren(int count) {
        long sum = 0;
        for (int i = 0; i < count; ++i) {
            const int v = co_await immediate(1);
            sum += v;
        }
        note("sum " + std::to_string(sum));
    }
};

} // namespace

TEST(Pause, EndsOnceAtLeastItsTimeHasPassed) {
    Script s;
    s.scheduler.run(s.pauses(0.7));
    s.clock.advance(0.69);
    EXPECT_EQ(s.log.size(), 1u);
    s.clock.advance(0.01);
    ASSERT_EQ(s.log.size(), 2u);
    EXPECT_DOUBLE_EQ(s.log[1].second, 0.7);
    EXPECT_FALSE(s.scheduler.running());
    EXPECT_EQ(s.clock.pending(), 0u);
}

TEST(Pause, ATimerFiringEarlyDoesNotEndIt) {
    // A clock whose longer timers fire 1 ms early, as a coarse timer might.
    struct EarlyClock final : Clock {
        VirtualClock inner;
        double now() const override { return inner.now(); }
        double early(double at) const { return at - now() > 0.01 ? at - 0.001 : at; }
        Id wakeAt(double at, Sleeper& sleeper) override { return inner.wakeAt(early(at), sleeper); }
        Id schedule(double at, std::function<void()> fn) override { return inner.schedule(early(at), std::move(fn)); }
        void cancel(Id id) override { inner.cancel(id); }
        std::size_t pending() const override { return inner.pending(); }
    } clock;
    Scheduler scheduler(clock);
    double endedAt = -1;
    struct Body {
        static Task<> run(Scheduler& s, double& endedAt) {
            co_await s.pause(1.0);
            endedAt = s.clock().now();
        }
    };
    scheduler.run(Body::run(scheduler, endedAt));
    clock.inner.runUntilIdle();
    EXPECT_GE(endedAt, 1.0);
}

TEST(Wait, EndsOnlyWhenTheFlagIsSetAndNoHandlerRuns) {
    Script s;
    s.scheduler.run(s.waitsForFlag());
    s.clock.advance(5);
    EXPECT_EQ(s.log.size(), 1u) << "nothing set the flag yet";
    EXPECT_EQ(s.clock.pending(), 0u) << "a wait keeps no timer: the CPU sleeps";

    s.scheduler.handle(s.handlerThatAnimates());
    s.scheduler.notify();
    s.clock.runUntilIdle();
    ASSERT_EQ(s.log.size(), 4u);
    EXPECT_EQ(s.log[1].first, "handler set flag");
    EXPECT_EQ(s.log[2].first, "handler done");
    EXPECT_EQ(s.log[3].first, "flag seen");
    EXPECT_DOUBLE_EQ(s.log[3].second, s.log[2].second) << "the waiting step goes on as soon as the handler ends";
}

TEST(Wait, ValuesFlowBackThroughNestedTasks) {
    Script s;
    s.scheduler.run(s.root());
    s.clock.advance(1);
    s.value = 20;
    s.scheduler.notify();
    s.clock.runUntilIdle();
    ASSERT_EQ(s.log.size(), 2u);
    EXPECT_EQ(s.log[1].first, "got 41");
    EXPECT_FALSE(s.scheduler.running());
}

TEST(Abandon, AtAPauseLeavesNoTimerAndNoFrame) {
    const long framesBefore = liveTaskFrames();
    Script s;
    s.scheduler.run(s.pauses(3));
    s.clock.advance(1);
    s.scheduler.abandon();
    EXPECT_EQ(s.clock.pending(), 0u);
    EXPECT_EQ(liveTaskFrames(), framesBefore);
    s.clock.advance(10);
    EXPECT_EQ(s.log.size(), 1u) << "the abandoned pause never ends";
}

TEST(Abandon, InTheMiddleOfANestedWaitWithAHandlerRunning) {
    const long framesBefore = liveTaskFrames();
    Script s;
    s.scheduler.run(s.root());
    s.clock.advance(0.3); // root -> middle -> leaf, now waiting for `value`
    EXPECT_EQ(s.scheduler.waitersAlive(), 1u);
    s.scheduler.handle(s.handlerThatAnimates()); // and a handler mid-animation
    s.clock.advance(0.2);
    EXPECT_GT(liveTaskFrames(), framesBefore);

    s.scheduler.abandon();
    EXPECT_EQ(liveTaskFrames(), framesBefore);
    EXPECT_EQ(s.clock.pending(), 0u);
    EXPECT_EQ(s.scheduler.waitersAlive(), 0u);
    EXPECT_EQ(s.scheduler.handlersRunning(), 0);

    s.value = 5;
    s.scheduler.notify();
    s.clock.runUntilIdle();
    for (const auto& [what, when] : s.log) {
        EXPECT_NE(what, "handler done");
        EXPECT_EQ(what.rfind("got", 0), std::string::npos);
    }
}

TEST(Abandon, ThenANewRunStartsClean) {
    Script s;
    s.scheduler.run(s.waitsForFlag());
    s.scheduler.abandon();
    s.log.clear();
    s.scheduler.run(s.pauses(1));
    s.clock.runUntilIdle();
    ASSERT_EQ(s.log.size(), 2u);
    EXPECT_EQ(s.log[1].first, "end");
}

TEST(Task, AMillionChildrenThatFinishAtOnceDoNotGrowTheStack) {
    Script s;
    s.scheduler.run(s.manyImmediateChildren(1'000'000));
    ASSERT_EQ(s.log.size(), 1u);
    EXPECT_EQ(s.log[0].first, "sum 1000000");
}

namespace {

// Two steps running side by side on one clock: a game step that pauses in a loop, and an input
// handler that animates with pauses of another length and sets the flag the game waits for.
struct SideBySide : Logged {
    Task<> game() {
        for (int i = 0; i < 5; ++i) {
            note("game " + std::to_string(i));
            co_await scheduler.pause(0.3);
        }
        co_await scheduler.until([this] { return flag; });
        note("game saw flag");
        co_await scheduler.pause(0.05);
        note("game done");
    }
    Task<> handler() {
        for (int i = 0; i < 4; ++i) {
            note("handler " + std::to_string(i));
            co_await scheduler.pause(0.5);
        }
        flag = true;
        note("handler done");
    }
    enum class Run { Watched, Unwatched };
    std::size_t play(Run run) {
        scheduler.run(game());
        scheduler.handle(handler());
        return run == Run::Watched ? clock.runUntilIdle() : clock.runUnwatched();
    }
};

} // namespace

TEST(UnwatchedClock, PausesWithNothingElseDueEndAtOnce) {
    Script s;
    s.scheduler.run(s.handlerThatAnimates());
    EXPECT_EQ(s.clock.pending(), 1u) << "outside the run the first pause waits as usual";
    EXPECT_EQ(s.clock.runUnwatched(), 1u) << "only the first pause went through the queue";
    ASSERT_EQ(s.log.size(), 2u);
    EXPECT_EQ(s.log[1].first, "handler done");
    EXPECT_DOUBLE_EQ(s.log[1].second, 1.0);
    EXPECT_DOUBLE_EQ(s.clock.now(), 1.0);
    EXPECT_EQ(s.clock.pending(), 0u);
    EXPECT_FALSE(s.scheduler.running());
}

TEST(UnwatchedClock, EverythingHappensInTheSameOrderAtTheSameTimes) {
    SideBySide watched;
    const std::size_t stepsWatched = watched.play(SideBySide::Run::Watched);
    SideBySide unwatched;
    const std::size_t stepsUnwatched = unwatched.play(SideBySide::Run::Unwatched);

    EXPECT_EQ(unwatched.log, watched.log);
    ASSERT_FALSE(watched.log.empty());
    EXPECT_EQ(watched.log.back().first, "game done");
    EXPECT_LT(stepsUnwatched, stepsWatched) << "some pauses ended at once";
    EXPECT_GT(stepsUnwatched, 0u) << "a pause with another wake-up due first still waits for it";
}

TEST(UnwatchedClock, AWaitStillWaitsForItsFlag) {
    Script s;
    s.scheduler.run(s.waitsForFlag());
    s.clock.runUnwatched();
    EXPECT_EQ(s.log.size(), 1u);
    s.scheduler.handle(s.handlerThatAnimates());
    s.scheduler.notify();
    s.clock.runUnwatched();
    ASSERT_EQ(s.log.size(), 4u);
    EXPECT_EQ(s.log[2].first, "handler done");
    EXPECT_EQ(s.log[3].first, "flag seen");
}

namespace {

// An animation of ten frames beside a step that looks at the frame shown at 0.22 s and 10 s.
struct Animation {
    VirtualClock clock;
    Scheduler scheduler{clock};
    std::vector<std::pair<int, double>> drawn;
    std::vector<std::pair<int, double>> seen;
    int shown = 0;

    void draw(int frame) {
        shown = frame;
        drawn.emplace_back(frame, clock.now());
    }
    Task<> animate() {
        co_await scheduler.frames<&Animation::draw>(1, 10, 0.05, this);
        seen.emplace_back(-shown, clock.now()); // the animation's end
    }
    Task<> watcher() {
        co_await scheduler.pause(0.22);
        seen.emplace_back(shown, clock.now());
        co_await scheduler.pause(9.78);
        seen.emplace_back(shown, clock.now());
    }
    void play(bool watched) {
        scheduler.handle(watcher());
        scheduler.run(animate());
        if (watched)
            clock.runUntilIdle();
        else
            clock.runUnwatched();
    }
};

} // namespace

TEST(UnwatchedClock, AnAnimationSkipsOnlyTheFramesNobodyCanSee) {
    Animation watched;
    watched.play(true);
    ASSERT_EQ(watched.drawn.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(watched.drawn[i].first, i + 1);
        EXPECT_NEAR(watched.drawn[i].second, 0.05 * i, 1e-9);
    }

    Animation unwatched;
    unwatched.play(false);
    // The first frame is drawn as the animation starts (before the run), the one on screen when
    // the watcher looks at 0.22 s, and the last; the watcher and the end see what they saw before.
    EXPECT_EQ(unwatched.seen, watched.seen);
    ASSERT_EQ(unwatched.drawn.size(), 3u);
    EXPECT_EQ(unwatched.drawn[0], watched.drawn[0]);
    EXPECT_EQ(unwatched.drawn[1], watched.drawn[4]);
    EXPECT_EQ(unwatched.drawn[2], watched.drawn[9]);
    EXPECT_EQ(unwatched.clock.now(), watched.clock.now());
}

// A run of pauses is added up in one step where it can be: it must come to the very double that
// adding the pauses one by one gives, for the animation steps the game uses, at every time of a
// long game, across powers of two, from zero, and for steps whose rounding is a tie.
TEST(UnwatchedClock, ARunOfPausesAddsUpToTheSameTimeAsOneByOne) {
    const auto oneByOne = [](double t, double seconds, int count) {
        for (int i = 0; i < count; ++i) t += seconds;
        return t;
    };
    std::vector<double> starts{0.0, 0.05, 0.7, 1.0 - 0.16, 2.0 - 1e-12, 3.999, 4.0, 1234.5678, 65535.99, 1e9};
    std::uint64_t state = 12345;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        starts.push_back(static_cast<double>(state >> 11) * 0x1.0p-53 * 20000.0);
    }
    // 0x1.8p-52 and 0x1.4p-51 are exactly half a spacing past a whole number of spacings at 1.0
    // and 2.0: their sums are ties, rounded to even.
    for (const double seconds : {0.05, 0.08, 0.16, 0.3, 1.2, 0x1.8p-52, 0x1.4p-51, 0x1p-53})
        for (const double start : starts)
            for (const int count : {0, 1, 2, 3, 11, 15, 40})
                ASSERT_EQ(addedUp(start, seconds, count), oneByOne(start, seconds, count))
                    << start << " + " << count << " x " << seconds;
}
