#include "platform/scheduler.h"

#include <algorithm>

namespace quintabble {

void Scheduler::PauseAwaiter::await_suspend(std::coroutine_handle<> h) {
    m_handle = h;
    m_deadline = m_clock.now() + m_seconds;
    m_token = WakeToken(m_clock, m_clock.wakeAt(m_deadline, *this));
}

void Scheduler::PauseAwaiter::wake() {
    m_token.fired();
    // A timer may fire a hair early; a pause never ends before its time.
    if (m_clock.now() < m_deadline) {
        m_token = WakeToken(m_clock, m_clock.wakeAt(m_deadline, *this));
        return;
    }
    m_handle.resume();
}

bool Scheduler::FramesAwaiter::drawOn() {
    InstantLane* const lane = m_clock.instantLane();
    for (;;) {
        // Frames whose pause ends before anything else is due are never seen.
        if (lane) m_frame += lane->passMany(m_last - m_frame, m_seconds);
        m_draw(m_target, m_frame);
        if (!lane || !lane->pass(m_seconds)) return false;
        if (m_frame == m_last) return true;
        ++m_frame;
    }
}

void Scheduler::FramesAwaiter::sleep() {
    m_deadline = m_clock.now() + m_seconds;
    m_token = WakeToken(m_clock, m_clock.wakeAt(m_deadline, *this));
}

void Scheduler::FramesAwaiter::await_suspend(std::coroutine_handle<> h) {
    m_handle = h;
    sleep();
}

void Scheduler::FramesAwaiter::wake() {
    m_token.fired();
    // A timer may fire a hair early; a frame is never cut short.
    if (m_clock.now() < m_deadline) {
        m_token = WakeToken(m_clock, m_clock.wakeAt(m_deadline, *this));
        return;
    }
    if (m_frame == m_last) return m_handle.resume();
    ++m_frame;
    if (drawOn()) return m_handle.resume();
    sleep();
}

Scheduler::UntilAwaiter::~UntilAwaiter() {
    if (m_registered) std::erase(m_scheduler.m_waiters, this);
}

void Scheduler::UntilAwaiter::await_suspend(std::coroutine_handle<> h) {
    m_handle = h;
    m_registered = true;
    m_scheduler.m_waiters.push_back(this);
}

void Scheduler::run(Task<> root) {
    m_root = std::move(root);
    const Clock::LaneClosed closed(m_clock);
    m_root.start();
}

void Scheduler::handle(Task<> handler) {
    ++m_handlersRunning;
    m_handlers.push_back(std::move(handler));
    // The handler runs to its first pause, then its caller goes on.
    const Clock::LaneClosed closed(m_clock);
    m_handlers.back().start([this] {
        --m_handlersRunning;
        notify();
        // The finished frame is freed later, never from inside itself.
        if (!m_reapToken.active())
            m_reapToken = WakeToken(m_clock, m_clock.schedule(m_clock.now(), [this] {
                m_reapToken.fired();
                reapHandlers();
            }));
    });
}

void Scheduler::notify() {
    if (m_checkToken.active() || m_waiters.empty()) return;
    m_checkToken = WakeToken(m_clock, m_clock.schedule(m_clock.now(), [this] {
        m_checkToken.fired();
        checkWaiters();
    }));
}

void Scheduler::checkWaiters() {
    // Resuming one waiter may add or remove others: look again from the start each time.
    for (;;) {
        if (m_handlersRunning != 0) return;
        const auto it =
            std::find_if(m_waiters.begin(), m_waiters.end(), [](UntilAwaiter* w) { return w->m_condition(); });
        if (it == m_waiters.end()) return;
        UntilAwaiter* waiter = *it;
        m_waiters.erase(it);
        waiter->m_registered = false;
        // The waiter runs to its next pause or wait; then the other waiters are looked at.
        const Clock::LaneClosed closed(m_clock);
        waiter->m_handle.resume();
    }
}

void Scheduler::reapHandlers() {
    m_handlers.remove_if([](const Task<>& t) { return t.done(); });
}

void Scheduler::abandon() {
    m_checkToken.cancel();
    m_reapToken.cancel();
    m_root.reset();
    m_handlers.clear();
    m_handlersRunning = 0;
    m_waiters.clear();
}

} // namespace quintabble
