// The game's main window with its Qt services, driven into each state in which it waits for the
// user, measuring the processor time the whole process (audio thread included) takes over
// SECONDS in each: the title screen, the game screen before a game, a game waiting for "Roll
// Dice", and the high-score name prompt. The sounds are the build's; the high-score file is a
// temporary one.
//
//   quintabble-idle-probe [SECONDS]     (default 10)

#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_sound.h"
#include "shell/application.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

using namespace quintabble;

namespace {

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

void runFor(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

bool runUntil(const std::function<bool()>& done, double limit = 15) {
    for (double waited = 0; !done() && waited < limit; waited += 0.05) runFor(0.05);
    return done();
}

bool g_ok = true;

void measure(const char* state, double seconds) {
    runFor(1.5); // the state's own sound and any settling run out first
    const double before = processorSeconds();
    runFor(seconds);
    const double percent = 100 * (processorSeconds() - before) / seconds;
    std::printf("%-34s %.2f%% of one core over %.0f s (target < 0.5%%): %s\n", state, percent, seconds,
                percent < 0.5 ? "ok" : "MISSED");
    std::fflush(stdout);
    g_ok = g_ok && percent < 0.5;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    QTemporaryDir scratch;

    QtSoundOutput output(QCoreApplication::applicationDirPath() + "/../sounds");
    Sound sound(&output);
    QtSettingsStore settings;
    ScriptedQuestions questions;
    QtDate date;
    RecordingLauncher launcher;
    Application program(ShellServices{settings, questions, date, launcher, sound, desktopWorkArea,
                                      [&] { return ScoreFileLocation::file(scratch.filePath("Quintabble.sco")); }});
    frmMain& window = program.window();
    program.closingSoundMs = 0;
    window.show();
    program.openTitle();
    measure("title screen", seconds);

    program.openGame();
    measure("game screen before a game", seconds);

    window.findChild<QAction*>("mnuNewGame")->trigger();
    if (!runUntil([&] {
            return program.gameInProgress() && program.gameScreen()->findChild<QPushButton*>("RollDice")->isVisible();
        })) {
        std::printf("the game did not come to its first wait\n");
        return 2;
    }
    measure("game waiting for Roll Dice", seconds);

    program.program().UserFinal = "312";
    program.program().PCFinal = "95";
    program.openScores();
    auto* scores = window.findChild<frmScores*>("frmScores");
    if (!scores || !runUntil([&] { return scores->model().waitingForName(); })) {
        std::printf("no name prompt\n");
        return 2;
    }
    measure("high-score name prompt", seconds);

    window.close();
    return g_ok ? 0 : 1;
}
