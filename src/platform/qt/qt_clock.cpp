#include "platform/qt/qt_clock.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>

namespace quintabble {

namespace {

// CLOCK_MONOTONIC, which is also what std::chrono::steady_clock reads on Linux.
double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

QtClock::QtClock(QObject* parent) : QObject(parent) {
    m_timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timer < 0) qFatal("QtClock: no timerfd");
    m_notifier = new QSocketNotifier(m_timer, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QtClock::fire);
}

QtClock::~QtClock() {
    delete m_notifier;
    ::close(m_timer);
}

double QtClock::now() const { return monotonicSeconds(); }

Clock::Id QtClock::wakeAt(double at, Sleeper& sleeper) { return add(at, WakeUp{&sleeper, {}, {}}); }

Clock::Id QtClock::schedule(double at, std::function<void()> fn) { return add(at, WakeUp{nullptr, std::move(fn), {}}); }

Clock::Id QtClock::add(double at, WakeUp wakeUp) {
    const Id id = m_next++;
    wakeUp.place = m_queue.emplace(at, id);
    const bool first = wakeUp.place == m_queue.begin();
    m_wakeUps.emplace(id, std::move(wakeUp));
    if (first) arm();
    return id;
}

void QtClock::cancel(Id id) {
    const auto it = m_wakeUps.find(id);
    if (it == m_wakeUps.end()) return;
    const bool first = it->second.place == m_queue.begin();
    m_queue.erase(it->second.place);
    m_wakeUps.erase(it);
    if (first) arm();
}

void QtClock::arm() {
    itimerspec when{};
    if (!m_queue.empty()) {
        // Absolute time on the monotonic clock, never zero (which would disarm the timer).
        const double at = std::max(m_queue.begin()->first, 1e-9);
        when.it_value.tv_sec = static_cast<time_t>(std::floor(at));
        when.it_value.tv_nsec = static_cast<long>(std::ceil((at - std::floor(at)) * 1e9));
        if (when.it_value.tv_nsec >= 1'000'000'000) {
            ++when.it_value.tv_sec;
            when.it_value.tv_nsec -= 1'000'000'000;
        }
    }
    timerfd_settime(m_timer, TFD_TIMER_ABSTIME, &when, nullptr);
}

void QtClock::fire() {
    std::uint64_t expirations = 0;
    [[maybe_unused]] const auto got = ::read(m_timer, &expirations, sizeof expirations);
    // Only what was due and scheduled when the timer went off runs now; anything a callback
    // schedules for "now" waits for the next turn of the event loop, so input is seen between.
    const double due = now();
    const Id newest = m_next - 1;
    while (!m_queue.empty()) {
        auto first = m_queue.begin();
        while (first != m_queue.end() && first->second > newest) ++first;
        if (first == m_queue.end() || first->first > due) break;
        const auto it = m_wakeUps.find(first->second);
        Sleeper* const sleeper = it->second.sleeper;
        std::function<void()> fn = std::move(it->second.fn);
        m_queue.erase(first);
        m_wakeUps.erase(it);
        if (sleeper)
            sleeper->wake();
        else
            fn();
        emit woke();
    }
    arm();
}

} // namespace quintabble
