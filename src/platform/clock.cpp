#include "platform/clock.h"

#include <algorithm>
#include <iterator>

namespace quintabble {

Clock::Id VirtualClock::schedule(double at, std::function<void()> fn) {
    return insert(WakeUp{at, 0, {}, std::move(fn)});
}

Clock::Id VirtualClock::wakeAt(double at, Sleeper& sleeper) { return insert(WakeUp{at, 0, &sleeper, {}}); }

Clock::Id VirtualClock::insert(WakeUp wakeUp) {
    if (wakeUp.at < m_time.now) wakeUp.at = m_time.now;
    wakeUp.id = m_next++;
    // Before every wake-up due later, and after those due at the same time or earlier (they
    // were made first): (at, id) ordering, latest first.
    auto it = m_queue.end();
    while (it != m_queue.begin() && std::prev(it)->at <= wakeUp.at) --it;
    const Id id = wakeUp.id;
    m_queue.insert(it, std::move(wakeUp));
    queueChanged();
    return id;
}

void VirtualClock::cancel(Id id) {
    const auto it = std::find_if(m_queue.begin(), m_queue.end(), [id](const WakeUp& w) { return w.id == id; });
    if (it == m_queue.end()) return;
    m_queue.erase(it);
    queueChanged();
}

bool VirtualClock::step() {
    if (m_queue.empty()) return false;
    WakeUp& next = m_queue.back();
    if (next.at > m_time.now) m_time.now = next.at;
    // Taken out before the call, which may schedule or cancel others.
    if (Sleeper* const sleeper = next.sleeper) {
        m_queue.pop_back();
        queueChanged();
        sleeper->wake();
        return true;
    }
    std::function<void()> fn = std::move(next.fn);
    m_queue.pop_back();
    queueChanged();
    fn();
    return true;
}

void VirtualClock::advanceTo(double until) {
    while (!m_queue.empty() && m_queue.back().at <= until) step();
    if (until > m_time.now) m_time.now = until;
}

std::size_t VirtualClock::runUntilIdle(std::size_t maxSteps) {
    std::size_t fired = 0;
    while (fired < maxSteps && step()) ++fired;
    return fired;
}

std::size_t VirtualClock::runUnwatched() {
    m_instantLane = &m_time;
    const std::size_t fired = runUntilIdle();
    m_instantLane = nullptr;
    return fired;
}

} // namespace quintabble
