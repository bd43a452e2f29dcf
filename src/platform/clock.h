#pragma once
// The clock the game paces itself by: steady elapsed seconds and one-shot wake-ups.
// The Qt clock runs on precise event-loop timers; the virtual clock jumps from one wake-up to
// the next, so a whole game runs in milliseconds in a test.

#include "platform/instant_lane.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace quintabble {

class Clock {
public:
    using Id = std::uint64_t;
    virtual ~Clock() = default;

    // What a wake-up wakes: a pause, which resumes its suspended coroutine once its time has
    // come. Every pause of every game step comes this way, on every clock, without the cost of a
    // callable.
    class Sleeper {
    public:
        virtual void wake() = 0;

    protected:
        ~Sleeper() = default;
    };

    // Seconds since an arbitrary start, on a steady clock.
    virtual double now() const = 0;
    // Wakes `sleeper` once, no earlier than `at`. Returns an id for cancel(); never 0.
    virtual Id wakeAt(double at, Sleeper& sleeper) = 0;
    // Calls `fn` once, no earlier than `at`. Returns an id for cancel(); never 0.
    virtual Id schedule(double at, std::function<void()> fn) = 0;
    // Cancelling an id that has fired or was cancelled already does nothing.
    virtual void cancel(Id id) = 0;
    // Wake-ups registered and not yet fired or cancelled.
    virtual std::size_t pending() const = 0;

    // Where a pause may end without waiting for its wake-up (instant_lane.h): open on a virtual
    // clock run with nothing watching (VirtualClock::runUnwatched). Null on a clock someone
    // watches: every pause then waits for its wake-up.
    InstantLane* instantLane() const { return m_instantLane; }

    // Closes the instant lane for as long as it lives. Code that starts or resumes a coroutine
    // and then goes on itself holds one, so a pause in that coroutine still hands control back
    // to it first, as it does on a watched clock.
    class LaneClosed {
    public:
        explicit LaneClosed(Clock& clock) : m_clock(clock), m_lane(std::exchange(clock.m_instantLane, nullptr)) {}
        ~LaneClosed() { m_clock.m_instantLane = m_lane; }
        LaneClosed(const LaneClosed&) = delete;
        LaneClosed& operator=(const LaneClosed&) = delete;

    private:
        Clock& m_clock;
        InstantLane* m_lane;
    };

protected:
    InstantLane* m_instantLane = nullptr;
};

// Owns one scheduled wake-up and cancels it when destroyed, so a destroyed coroutine frame can
// never be resumed by a late timer.
class WakeToken {
public:
    WakeToken() = default;
    WakeToken(Clock& clock, Clock::Id id) : m_clock(&clock), m_id(id) {}
    WakeToken(WakeToken&& o) noexcept : m_clock(o.m_clock), m_id(std::exchange(o.m_id, 0)) {}
    WakeToken& operator=(WakeToken&& o) noexcept {
        if (this != &o) {
            cancel();
            m_clock = o.m_clock;
            m_id = std::exchange(o.m_id, 0);
        }
        return *this;
    }
    WakeToken(const WakeToken&) = delete;
    WakeToken& operator=(const WakeToken&) = delete;
    ~WakeToken() { cancel(); }

    void cancel() {
        if (m_id) m_clock->cancel(std::exchange(m_id, 0));
    }
    // The wake-up has fired: nothing left to cancel.
    void fired() { m_id = 0; }
    bool active() const { return m_id != 0; }

private:
    Clock* m_clock = nullptr;
    Clock::Id m_id = 0;
};

// A clock that tests move by hand. Wake-ups due at the same time fire in the order they were made.
class VirtualClock final : public Clock {
public:
    double now() const override { return m_time.now; }
    Id wakeAt(double at, Sleeper& sleeper) override;
    Id schedule(double at, std::function<void()> fn) override;
    void cancel(Id id) override;
    std::size_t pending() const override { return m_queue.size(); }

    // Fires the next wake-up (moving time to it). False when nothing is scheduled.
    bool step();
    // Fires every wake-up due up to `until`, then sets the time to `until`.
    void advanceTo(double until);
    void advance(double seconds) { advanceTo(m_time.now + seconds); }
    // Fires wake-ups until none is left or `maxSteps` have fired; returns the number fired.
    std::size_t runUntilIdle(std::size_t maxSteps = 100'000'000);

    // Runs until idle, as runUntilIdle does, for a caller that looks at nothing between the
    // wake-ups (a simulation that only wants the results): meanwhile a pause that would be the
    // next wake-up anyway ends at once, the clock jumping to its end and the paused code going
    // straight on without suspending. The game's own code runs all the same, every animation
    // frame and every pause included, in the same order and at the same virtual times; only
    // the round trip through the queue is left out. Returns the number of wake-ups fired.
    std::size_t runUnwatched();

private:
    struct WakeUp {
        double at;
        Id id;
        Sleeper* sleeper; // woken when set, else fn is called
        std::function<void()> fn;
    };
    Id insert(WakeUp wakeUp);
    void queueChanged() {
        m_time.nextDue = m_queue.empty() ? std::numeric_limits<double>::infinity() : m_queue.back().at;
    }
    // Sorted latest first, so the next wake-up is at the back. A game keeps one or two wake-ups
    // waiting at a time, so a small vector beats any tree or heap, and it allocates nothing once
    // it has grown.
    std::vector<WakeUp> m_queue;
    // The time, and the earliest wake-up, for the instant lane too.
    InstantLane m_time;
    Id m_next = 1;
};

} // namespace quintabble
