/*
 * Each scheduled callback owns one single-shot QTimer, kept in a map under an increasing id from 1
 * until it fires or is cancelled; pending() counts that map.
 */
#include "platform/qt_clock.h"

#include <QTimer>

#include <cmath>

namespace quintabble {

QtClock::QtClock(QObject* parent) : QObject(parent) { m_elapsed.start(); }

QtClock::~QtClock() {
    for (auto& [id, timer] : m_timers) delete timer;
}

double QtClock::now() const { return static_cast<double>(m_elapsed.nsecsElapsed()) * 1e-9; }

Clock::Id QtClock::schedule(double at, std::function<void()> fn) {
    const Id id = m_next++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // Round up to whole milliseconds so the timer never fires before the moment asked for.
    const double delay = std::max(0.0, at - now());
    // A moment already past gives 0 ms; 10.1 ms ahead becomes 11.
    timer->setInterval(static_cast<int>(std::ceil(delay * 1000.0)));
    connect(timer, &QTimer::timeout, this, [this, id, fn = std::move(fn)] {
        const auto it = m_timers.find(id);
        if (it == m_timers.end()) return;
        // The entry goes before fn runs, so fn may schedule again or cancel its own id harmlessly;
        // deleteLater because the timer is still emitting.
        it->second->deleteLater();
        m_timers.erase(it);
        fn();
        emit woke();
    });
    m_timers.emplace(id, timer);
    timer->start();
    return id;
}

void QtClock::cancel(Id id) {
    const auto it = m_timers.find(id);
    if (it == m_timers.end()) return;
    it->second->stop();
    it->second->deleteLater();
    m_timers.erase(it);
}

} // namespace quintabble
