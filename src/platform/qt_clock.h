#pragma once
// The game's clock on the Qt event loop: a steady elapsed timer and precise single-shot timers.
// Nothing polls: while the game waits for the user, no timer is pending at all.

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <unordered_map>

class QTimer;

namespace quintabble {

class QtClock final : public QObject, public Clock {
    Q_OBJECT
public:
    explicit QtClock(QObject* parent = nullptr);
    ~QtClock() override;

    double now() const override;
    Id schedule(double at, std::function<void()> fn) override;
    void cancel(Id id) override;
    std::size_t pending() const override { return m_timers.size(); }

signals:
    // After every wake-up has run its callback: the model may have changed.
    void woke();

private:
    QElapsedTimer m_elapsed;
    Id m_next = 1;
    std::unordered_map<Id, QTimer*> m_timers;
};

} // namespace quintabble
