#pragma once
// Pauses and waits for straight-line game code, and the ownership of everything a running game
// has started: its root task and the input handlers it is running. Abandoning drops them all at
// whatever pause or wait they stand, leaving no timer or handler that could still fire.
//
//   co_await scheduler.pause(0.7);                 // at least 0.7 s on the steady clock
//   co_await scheduler.until(ready);               // `ready()` holds and no input handler runs
//
// Input handlers (a button press that animates the dice) run as tasks of their own; a wait does
// not end while one of them is still running, so a press is handled completely before the
// waiting step sees the flag it set.

#include "platform/clock.h"
#include "platform/task.h"

#include <coroutine>
#include <functional>
#include <list>
#include <vector>

namespace quintabble {

class Scheduler {
public:
    explicit Scheduler(Clock& clock) : m_clock(clock) {}
    ~Scheduler() { abandon(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    Clock& clock() const { return m_clock; }

    class [[nodiscard]] PauseAwaiter final : private Clock::Sleeper {
    public:
        PauseAwaiter(Clock& clock, double seconds) : m_clock(clock), m_seconds(seconds) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() noexcept { m_token.fired(); }

    private:
        // The clock's wake-up: resumes the coroutine, unless a timer fired a hair early.
        void wake() override;
        Clock& m_clock;
        double m_seconds;
        double m_deadline = 0.0;
        std::coroutine_handle<> m_handle;
        WakeToken m_token;
    };

    class [[nodiscard]] UntilAwaiter {
    public:
        UntilAwaiter(Scheduler& scheduler, std::function<bool()> condition)
            : m_scheduler(scheduler), m_condition(std::move(condition)) {}
        UntilAwaiter(const UntilAwaiter&) = delete;
        UntilAwaiter& operator=(const UntilAwaiter&) = delete;
        ~UntilAwaiter();
        bool await_ready() const { return m_scheduler.m_handlersRunning == 0 && m_condition(); }
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() noexcept {}

    private:
        friend class Scheduler;
        Scheduler& m_scheduler;
        std::function<bool()> m_condition;
        std::coroutine_handle<> m_handle;
        bool m_registered = false;
    };

    PauseAwaiter pause(double seconds) { return PauseAwaiter(m_clock, seconds); }
    UntilAwaiter until(std::function<bool()> condition) { return UntilAwaiter(*this, std::move(condition)); }

    // Starts the root task of a run (a game). Any earlier run must have been abandoned or ended.
    void run(Task<> root);
    bool running() const { return m_root.valid() && !m_root.done(); }

    // Starts an input handler; it runs to its first pause at once. Waits hold until it ends.
    void handle(Task<> handler);
    int handlersRunning() const { return m_handlersRunning; }

    // Something a wait may be waiting for has changed: check the waits on the next turn of the
    // event loop (never from inside the caller, which may be a running coroutine).
    void notify();

    // Drops the root task and every handler with all they await. Never call it from inside
    // one of them: go through the event loop first.
    void abandon();

    // Registrations still alive: 0 once nothing runs. For tests.
    std::size_t waitersAlive() const { return m_waiters.size(); }

private:
    void checkWaiters();
    void reapHandlers();

    Clock& m_clock;
    Task<> m_root;
    std::list<Task<>> m_handlers;
    int m_handlersRunning = 0;
    std::vector<UntilAwaiter*> m_waiters;
    WakeToken m_checkToken;
    WakeToken m_reapToken;
};

} // namespace quintabble
