#include "platform/clock.h"

#include "platform/task.h"

namespace quintabble {

namespace {
long g_liveFrames = 0;
}

long liveTaskFrames() { return g_liveFrames; }
void detail::countFrame(int delta) { g_liveFrames += delta; }

Clock::Id VirtualClock::schedule(double at, std::function<void()> fn) {
    if (at < m_now) at = m_now;
    const Id id = m_next++;
    m_queue.emplace(std::make_pair(at, id), std::move(fn));
    m_when.emplace(id, at);
    return id;
}

void VirtualClock::cancel(Id id) {
    const auto it = m_when.find(id);
    if (it == m_when.end()) return;
    m_queue.erase(std::make_pair(it->second, id));
    m_when.erase(it);
}

bool VirtualClock::step() {
    if (m_queue.empty()) return false;
    auto node = m_queue.extract(m_queue.begin());
    m_when.erase(node.key().second);
    if (node.key().first > m_now) m_now = node.key().first;
    node.mapped()();
    return true;
}

void VirtualClock::advanceTo(double until) {
    while (!m_queue.empty() && m_queue.begin()->first.first <= until) step();
    if (until > m_now) m_now = until;
}

std::size_t VirtualClock::runUntilIdle(std::size_t maxSteps) {
    std::size_t fired = 0;
    while (fired < maxSteps && step()) ++fired;
    return fired;
}

} // namespace quintabble
