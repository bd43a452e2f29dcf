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
    m_root.start();
}

void Scheduler::handle(Task<> handler) {
    ++m_handlersRunning;
    m_handlers.push_back(std::move(handler));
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
