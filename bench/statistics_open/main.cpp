// How long the Statistics screen takes to open over a history: the main window opens the screen
// from the Game menu OPENINGS times, each time reading the history, working out its figures and
// painting the whole window at once, then closes it again. It prints the time of each opening in
// milliseconds, elapsed and processor time (the first one also opens the database), then the first
// and the median of each.
//
//   quintabble-statistics-open HISTORY_FILE [OPENINGS]     (default 15)
//
// The games of the history come with their costs (the engine tool's play_games judges every game),
// so no judging runs; the strategy table is the user's own.

#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "shell/application.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <time.h>

using namespace quintabble;

namespace {

double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quintabble-statistics-open HISTORY_FILE [OPENINGS]\n");
        return 2;
    }
    const int openings = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    QTemporaryDir scratch;
    VirtualClock clock;
    MemorySettings settings;
    ScriptedQuestions questions;
    FixedDate date("15/12/2026");
    RecordingLauncher launcher;
    RecordingSoundOutput sounds;
    Sound sound(&sounds);
    Application program(ShellServices{settings,
                                      questions,
                                      date,
                                      launcher,
                                      sound,
                                      desktopWorkArea,
                                      [&] { return ScoreFileLocation::file(scratch.filePath("Quintabble.sco")); },
                                      &clock,
                                      {},
                                      argv[1]});
    program.closingSoundMs = 0;
    frmMain& window = program.window();
    window.show();
    program.openTitle();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();

    QAction* item = window.findChild<QAction*>("mnuStatistics");
    std::vector<double> times, processor;
    for (int i = 0; i < openings; ++i) {
        QElapsedTimer timer;
        const double cpuStart = processorMs();
        timer.start();
        item->trigger();
        ChildScreen* screen = program.frontScreen();
        window.repaint();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const double cpu = processorMs() - cpuStart;
        times.push_back(ms);
        processor.push_back(cpu);
        std::printf("%d %.1f %.1f\n", i + 1, ms, cpu);
        if (!screen || screen->objectName() != "frmStatistics") {
            std::fprintf(stderr, "the Statistics screen did not open\n");
            return 1;
        }
        screen->closeScreen();
        for (int k = 0; k < 5; ++k) QApplication::processEvents();
    }
    std::printf("elapsed: first %.1f ms, median %.1f ms; processor time: first %.1f ms, median %.1f ms (%d openings)\n",
                times.front(), median(times), processor.front(), median(processor), openings);
    window.close();
    return 0;
}
