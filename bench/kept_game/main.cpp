// What keeping the game in progress costs: the processor time of storing one point of a game, and
// the longest gap in the window's frames during a game with storing on and off.
//
//   quintabble-kept-game [PAIRS] [ROUNDS]      (defaults 3 pairs of games of 2 rounds)
//
// 1. Every point of a whole game (the scripted player's, on the virtual clock), stored one after
//    the other: the processor time of the window's part (making the file's text and handing it
//    to the writer) and of the whole store (text, write, flush to the disk, rename), a point at a
//    time, on the calling thread.
// 2. Games on the real clock at the "Instant PC" pace, the scripted player answering as soon as
//    the game waits, with a 16 ms frame timer beside them; the longest interval between two of
//    its ticks, with the game kept in a folder of its own and with nothing kept, in alternating
//    pairs.

#include "game/game.h"
#include "game/kept_game.h"
#include "platform/durable_file.h"
#include "platform/qt/qt_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace quintabble;

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The scripted player: roll, hold the dice shown twice or more before rolls 2 and 3, take the
// first open line. True when it answered.
bool answer(Game& game) {
    GameScreenModel& m = game.model();
    if (!game.inProgress() || game.scheduler().handlersRunning() > 0) return false;
    if (m.RollDice.visible && !m.rollButtonConfirms()) {
        if (m.RollCount >= 2 && !m.rollOffUnderway())
            for (int d = 1; d <= kDice; ++d) {
                int same = 0;
                for (int e = 1; e <= kDice; ++e) same += m.DiceValue[e] == m.DiceValue[d];
                if ((same >= 2) != m.Held[d]) game.pressHold(d);
            }
        game.pressRollDice();
        return true;
    }
    if (m.RollDice.visible && m.rollButtonConfirms()) {
        game.pressRollDice();
        return true;
    }
    if (game.choosingLine() && m.SelectedLine == 0) {
        for (const int r : kScorableLines)
            if (m.Choice[r].visible) {
                game.chooseLine(r);
                return true;
            }
    }
    return false;
}

std::vector<GameState> pointsOfAGame(std::uint64_t seed) {
    VirtualClock clock;
    Scheduler scheduler(clock);
    SeededRandom random(seed);
    Sound sound;
    ProgramState program;
    Game game(scheduler, random, sound, program);
    std::vector<GameState> points;
    game.onKeep = [&](const GameState& s) { points.push_back(s); };
    game.load();
    game.pressNewGame();
    clock.runUntilIdle();
    while (game.inProgress()) {
        answer(game);
        clock.runUntilIdle();
    }
    return points;
}

// The longest gap between two ticks of a 16 ms timer while `rounds` rounds of a game are played.
double longestFrameGap(bool keep, int rounds, std::uint64_t seed, int& stored) {
    QtClock clock;
    Scheduler scheduler(clock);
    SeededRandom random(seed);
    Sound sound;
    ProgramState program;
    program.pace = Pace::Instant;
    Game game(scheduler, random, sound, program);
    QTemporaryDir folder;
    KeptGame kept(folder.path().toStdString());
    LockFile::Problem problem;
    if (keep && !kept.open(problem)) std::fprintf(stderr, "cannot keep: %s\n", problem.detail.c_str());
    stored = 0;
    game.onKeep = [&](const GameState& s) {
        if (!keep) return;
        kept.store(s);
        ++stored;
    };
    game.load();
    game.pressNewGame();

    QEventLoop loop;
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(16);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        if (sinceTick.isValid()) longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.start();
    });
    QTimer player;
    player.setInterval(5);
    QObject::connect(&player, &QTimer::timeout, [&] {
        answer(game);
        if (!game.inProgress() || game.model().Round > rounds) loop.quit();
    });
    frames.start();
    player.start();
    loop.exec();
    game.abandon();
    kept.flush();
    return longest;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 3;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 2;

    const std::vector<GameState> points = pointsOfAGame(17);
    QTemporaryDir folder;
    const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "Quintabble.game";
    std::vector<double> handOver;
    std::vector<double> whole;
    std::size_t bytes = 0;
    {
        DurableFile writer(file.string() + ".handed");
        for (int rep = 0; rep < 5; ++rep)
            for (const GameState& s : points) {
                const double start = threadCpuMs();
                writer.write(encodeKeptGame(s));
                handOver.push_back(threadCpuMs() - start);
                writer.flush(); // one point at a time, as a game makes them
            }
    }
    for (const GameState& s : points) {
        const double start = threadCpuMs();
        const std::string text = encodeKeptGame(s);
        const std::string failure = writeDurably(file, text);
        whole.push_back(threadCpuMs() - start);
        bytes = std::max(bytes, text.size());
        if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    }
    std::printf("points of a game: %zu, largest file %zu bytes\n", points.size(), bytes);
    std::printf("window's part of a store (text + hand-over), processor time: median %.3f ms, p99 %.3f ms, max "
                "%.3f ms\n",
                percentile(handOver, 0.5), percentile(handOver, 0.99), percentile(handOver, 1.0));
    std::printf("whole store (text, write, flush to disk, rename), processor time: median %.3f ms, p99 %.3f ms, "
                "max %.3f ms (target <= 2 ms)\n",
                percentile(whole, 0.5), percentile(whole, 0.99), percentile(whole, 1.0));

    std::printf("longest frame gap (16 ms timer) over %d round(s) at the Instant PC pace, alternating pairs:\n",
                rounds);
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        int storedOn = 0;
        int storedOff = 0;
        const bool onFirst = pair % 2 == 0;
        double on = 0;
        double off = 0;
        if (onFirst) {
            on = longestFrameGap(true, rounds, 100 + pair, storedOn);
            off = longestFrameGap(false, rounds, 100 + pair, storedOff);
        } else {
            off = longestFrameGap(false, rounds, 100 + pair, storedOff);
            on = longestFrameGap(true, rounds, 100 + pair, storedOn);
        }
        ratios.push_back(on / off);
        std::printf("  pair %d: storing on %.2f ms (%d points stored), off %.2f ms, on/off %.2f\n", pair + 1, on,
                    storedOn, off, on / off);
    }
    if (!ratios.empty()) std::printf("on/off ratio median %.2f\n", percentile(ratios, 0.5));
    return 0;
}
