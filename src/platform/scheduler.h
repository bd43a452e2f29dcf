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
        // On a clock nothing watches, a pause with nothing else due before its end ends at once.
        bool await_ready() noexcept {
            InstantLane* const lane = m_clock.instantLane();
            return lane && lane->pass(m_seconds);
        }
        void await_suspend(std::coroutine_handle<> h);
        // The wake-up that resumed the pause has fired: nothing is left to cancel.
        void await_resume() noexcept {}

    private:
        // The clock's wake-up: resumes the coroutine, unless a timer fired a hair early.
        void wake() override;
        Clock& m_clock;
        double m_seconds;
        // Both set when the pause suspends; a pause that ends at once never reads them.
        double m_deadline;
        std::coroutine_handle<> m_handle;
        WakeToken m_token;
    };

    // An animation: frames `first` to `last` drawn one after another, a pause of `seconds` after
    // each. `draw(target, i)` shows frame i whole, whichever frame was shown before, so that on a
    // clock nothing watches the frames that nobody could see are left out: their pauses are still
    // taken one by one, in virtual time, but only the frame shown when something else may happen
    // (another wake-up is due), and the last frame, are drawn. On a watched clock every frame is
    // drawn at its time.
    class [[nodiscard]] FramesAwaiter final : private Clock::Sleeper {
    public:
        using Draw = void (*)(void* target, int frame);
        FramesAwaiter(Clock& clock, int first, int last, double seconds, void* target, Draw draw)
            : m_clock(clock), m_frame(first), m_last(last), m_seconds(seconds), m_target(target), m_draw(draw) {}
        bool await_ready() noexcept { return m_frame > m_last || drawOn(); }
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() noexcept {}

    private:
        // Draws from frame m_frame on, as far as the instant lane allows; true once the last
        // frame's pause is over, false when a pause has to wait for its wake-up.
        bool drawOn();
        void sleep();
        void wake() override;
        Clock& m_clock;
        int m_frame;
        int m_last;
        double m_seconds;
        void* m_target;
        Draw m_draw;
        double m_deadline;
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
    // co_await scheduler.frames<&Game::drawFrame>(1, 16, 0.08, this);
    template <auto Method, class T> FramesAwaiter frames(int first, int last, double seconds, T* target) {
        return FramesAwaiter(m_clock, first, last, seconds, target,
                             [](void* t, int frame) { (static_cast<T*>(t)->*Method)(frame); });
    }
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
