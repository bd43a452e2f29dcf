#pragma once
// The game's clock on the Qt event loop: steady elapsed seconds and one-shot wake-ups.
// The wake-ups run off one kernel timer (a timerfd) set to the earliest of them with nanosecond
// precision, so a pause ends within a fraction of a millisecond of its time, where a Qt timer
// of whole milliseconds would add half a millisecond to every step of an animation. Nothing
// polls: while the game waits for the user, no wake-up is pending and the timer is disarmed.

#include "platform/clock.h"

#include <QObject>

#include <functional>
#include <map>
#include <unordered_map>

class QSocketNotifier;

namespace quintabble {

class QtClock final : public QObject, public Clock {
    Q_OBJECT
public:
    explicit QtClock(QObject* parent = nullptr);
    ~QtClock() override;

    double now() const override;
    Id wakeAt(double at, Sleeper& sleeper) override;
    Id schedule(double at, std::function<void()> fn) override;
    void cancel(Id id) override;
    std::size_t pending() const override { return m_wakeUps.size(); }

signals:
    // After every wake-up has run its callback: the model may have changed.
    void woke();

private:
    using Queue = std::multimap<double, Id>; // by time, then in the order scheduled
    struct WakeUp {
        Sleeper* sleeper; // woken when set, else fn is called
        std::function<void()> fn;
        Queue::iterator place;
    };
    Id add(double at, WakeUp wakeUp);
    void fire();
    void arm();

    int m_timer = -1;
    QSocketNotifier* m_notifier = nullptr;
    Id m_next = 1;
    Queue m_queue;
    std::unordered_map<Id, WakeUp> m_wakeUps;
};

} // namespace quintabble
