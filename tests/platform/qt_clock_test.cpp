// The Qt clock's wake-ups on a running event loop: order, never early, cancellation, a wake-up
// made from inside another one waits for the next turn of the loop, and the game's pauses run on
// it. Delays are a few milliseconds of real time.

#include "platform/qt/qt_clock.h"
#include "platform/scheduler.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace quintabble;

TEST(QtClock, WakesInTimeOrderAndNeverEarly) {
    QtClock clock;
    QSignalSpy woke(&clock, &QtClock::woke);
    std::vector<int> order;
    std::vector<double> lateness;
    const double start = clock.now();
    const auto at = [&](int tag, double delay) {
        const double when = start + delay;
        clock.schedule(when, [&, tag, when] {
            order.push_back(tag);
            lateness.push_back(clock.now() - when);
        });
    };
    at(3, 0.012);
    at(1, 0.004);
    at(2, 0.008);
    at(4, 0.012); // same time as 3: after it
    at(0, -1.0);  // already due
    EXPECT_EQ(clock.pending(), 5u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 5; }, 2000));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (double late : lateness) EXPECT_GE(late, 0.0);
    EXPECT_EQ(clock.pending(), 0u);
    EXPECT_EQ(woke.count(), 5);
}

TEST(QtClock, CancelledWakeUpsNeverRun) {
    QtClock clock;
    std::vector<int> fired;
    const double start = clock.now();
    const auto first = clock.schedule(start + 0.003, [&] { fired.push_back(1); });
    clock.schedule(start + 0.006, [&] { fired.push_back(2); });
    const auto third = clock.schedule(start + 0.009, [&] { fired.push_back(3); });
    clock.cancel(first); // the earliest: the timer moves on to the next one
    clock.cancel(first); // twice is harmless
    clock.cancel(third);
    clock.cancel(9999); // as is an id never given out
    EXPECT_EQ(clock.pending(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }, 2000));
    QTest::qWait(15);
    EXPECT_EQ(fired, (std::vector<int>{2}));
}

TEST(QtClock, AWakeUpMadeInsideAnotherWaitsForTheNextTurnOfTheLoop) {
    // As when a step of the game asks the scheduler to look at its waits "now": the events that
    // came in meanwhile (a click) are handled first.
    QtClock clock;
    bool eventHandled = false, innerRan = false, eventHandledFirst = false;
    clock.schedule(clock.now(), [&] {
        QMetaObject::invokeMethod(
            &clock, [&] { eventHandled = true; }, Qt::QueuedConnection);
        clock.schedule(clock.now() - 1.0, [&] { // due at once
            innerRan = true;
            eventHandledFirst = eventHandled;
        });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return innerRan; }, 2000));
    EXPECT_TRUE(eventHandledFirst);
}

TEST(QtClock, DestroyedWithWakeUpsPendingRunsNone) {
    bool ran = false;
    {
        QtClock clock;
        clock.schedule(clock.now(), [&] { ran = true; });
    }
    QTest::qWait(5);
    EXPECT_FALSE(ran);
}

namespace {
Task<> pauses(Scheduler& scheduler, std::vector<double>& ended) {
    for (const double seconds : {0.004, 0.002, 0.006}) {
        co_await scheduler.pause(seconds);
        ended.push_back(scheduler.clock().now());
    }
}
} // namespace

TEST(QtClock, ThePausesOfTheGameEndOnItNoEarlierThanTheirTime) {
    QtClock clock;
    Scheduler scheduler(clock);
    std::vector<double> ended;
    const double start = clock.now();
    scheduler.run(pauses(scheduler, ended));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scheduler.running(); }, 2000));
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_GE(ended[0] - start, 0.004);
    EXPECT_GE(ended[1] - ended[0], 0.002);
    EXPECT_GE(ended[2] - ended[1], 0.006);
    EXPECT_EQ(clock.pending(), 0u);
}
