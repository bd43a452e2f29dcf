// How punctual the game's clock is on the Qt event loop: the lateness of many short and long
// pauses, and the length of the user's dice roll, played by the game's own code, against the
// length its steps add up to (the 2.92 s cup shake and 0.05 s for every tumbling step).
//
//   quintabble-pause-accuracy [SHORT_PAUSES] [LONG_PAUSES] [ROLLS]   (defaults 200 20 5)

#include "game/game.h"
#include "platform/qt/qt_clock.h"
#include "platform/random_source.h"
#include "platform/scheduler.h"
#include "platform/sound.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace quintabble;

namespace {

class Pauses {
public:
    Pauses(Scheduler& scheduler, Clock& clock) : m_scheduler(scheduler), m_clock(clock) {}
    Task<> run(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            const double start = m_clock.now();
            co_await m_scheduler.pause(seconds);
            lateness.push_back(m_clock.now() - start - seconds);
        }
    }
    std::vector<double> lateness;

private:
    Scheduler& m_scheduler;
    Clock& m_clock;
};

// Runs the event loop until `done` holds after a wake-up of the clock.
template <class Done> void runUntil(QtClock& clock, Done done) {
    QEventLoop loop;
    const auto connection = QObject::connect(&clock, &QtClock::woke, &loop, [&] {
        if (done()) loop.quit();
    });
    if (!done()) loop.exec();
    QObject::disconnect(connection);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void report(const char* what, const std::vector<double>& lateness) {
    std::printf("%-22s lateness median %.3f ms, p99 %.3f ms, max %.3f ms, min %.3f ms (%zu pauses)\n", what,
                1e3 * percentile(lateness, 0.5), 1e3 * percentile(lateness, 0.99),
                1e3 * *std::max_element(lateness.begin(), lateness.end()),
                1e3 * *std::min_element(lateness.begin(), lateness.end()), lateness.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int shortPauses = argc > 1 ? std::atoi(argv[1]) : 200;
    const int longPauses = argc > 2 ? std::atoi(argv[2]) : 20;
    const int rolls = argc > 3 ? std::atoi(argv[3]) : 5;

    QtClock clock;
    Scheduler scheduler(clock);
    Pauses pauses(scheduler, clock);
    std::vector<double> all;
    for (const auto& [count, seconds] : {std::pair{shortPauses, 0.05}, std::pair{longPauses, 0.7}}) {
        pauses.lateness.clear();
        scheduler.run(pauses.run(count, seconds));
        runUntil(clock, [&] { return !scheduler.running(); });
        char what[32];
        std::snprintf(what, sizeof what, "pause %.2f s:", seconds);
        report(what, pauses.lateness);
        all.insert(all.end(), pauses.lateness.begin(), pauses.lateness.end());
    }
    const double p99 = percentile(all, 0.99);
    std::printf("all pauses: p99 %.3f ms (target <= 5 ms): %s\n", 1e3 * p99, p99 <= 0.005 ? "ok" : "MISSED");

    // The user's roll, as the "Roll Dice" button starts it in a turn: all five dice rolled.
    SeededRandom random;
    RecordingSoundOutput sounds;
    Sound sound(&sounds);
    ProgramState program;
    Scheduler gameScheduler(clock);
    Game game(gameScheduler, random, sound, program);
    game.load();
    double worst = 0;
    for (int roll = 0; roll < rolls; ++roll) {
        GameScreenModel& m = game.model();
        m.NewGame.visible = false;
        m.RollDice.visible = true;
        m.setRollButtonRole(RollButtonRole::RollDice);
        m.RollCount = 1;
        for (int d = 1; d <= kDice; ++d) m.Dice[d].visible = true, m.Held[d] = false;
        const double start = clock.now();
        game.pressRollDice();
        runUntil(clock, [&] { return gameScheduler.handlersRunning() == 0; });
        const double took = clock.now() - start;
        int last = 0;
        for (int d = 1; d <= kDice; ++d) last = std::max(last, d + m.SpinFrames[d] - 1);
        const int pausesTaken = 14 + last;
        const double written = 2.92 + 0.05 * last;
        worst = std::max(worst, took - written);
        std::printf("roll %d: %d tumbling steps, written %.3f s, took %.4f s: %+.1f ms (%.2f ms a pause over "
                    "%d pauses)\n",
                    roll + 1, last, written, took, 1e3 * (took - written), 1e3 * (took - written) / pausesTaken,
                    pausesTaken);
    }
    if (rolls > 0) std::printf("rolls: at most %.1f ms over the written length\n", 1e3 * worst);
    return p99 <= 0.005 ? 0 : 1;
}
