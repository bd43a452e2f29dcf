// The program's memory while a screen is opened and closed again and again: the main window with
// the game on a virtual clock plays one whole game (the player rolls three times and scores the
// first open line), enters the result, and then opens, paints and closes the Game Review OPENINGS
// times, then the Options screen as often. After the first opening and after every fifth of the
// openings it prints the resident memory (VmRSS) and the heap in use (malloc's count), in kB.
// Last, the time a whole repaint of the window takes with the game screen in front (the median of
// 7 rounds of 50 repaints into a picture).
//
//   quintabble-screen-memory [OPENINGS] [--picture-cache]     (default 200)
//
// --picture-cache turns the style's picture cache back on (Qt's 10 MB), which the program leaves
// off, to measure what it cost. The strategy table is the user's own (built in the cache folder if
// missing); the high-score file is a temporary one.

#include "game/qt/game_screen.h"
#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "shell/application.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace quintabble;

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

long heapKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int openings = 200;
    bool pictureCache = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--picture-cache") == 0)
            pictureCache = true;
        else
            openings = std::atoi(argv[i]);
    }
    QTemporaryDir scratch;

    VirtualClock clock;
    MemorySettings settings;
    ScriptedQuestions questions;
    FixedDate date("15/12/2026");
    RecordingLauncher launcher;
    RecordingSoundOutput sounds;
    Sound sound(&sounds);
    Application program(ShellServices{settings, questions, date, launcher, sound, desktopWorkArea,
                                      [&] { return ScoreFileLocation::file(scratch.filePath("Quintabble.sco")); },
                                      &clock});
    program.closingSoundMs = 0;
    if (pictureCache) QPixmapCache::setCacheLimit(10240);
    frmMain& window = program.window();
    window.show();
    program.openTitle();

    const auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            clock.runUntilIdle();
            if (program.gameScreen()) program.gameScreen()->sync();
        }
    };
    settle();
    program.openGame();
    program.mnuNewGame_Click();
    settle();
    for (int step = 0; step < 5000 && program.gameInProgress(); ++step) {
        Game& game = program.gameScreen()->game();
        if (game.choosingLine()) {
            for (const int line : kScorableLines)
                if (game.model().card.UserScore[line].empty()) {
                    game.chooseLine(line);
                    break;
                }
        }
        game.pressRollDice();
        settle();
    }
    // The result's name, and the high scores closed: the review of the game is in front.
    auto* scores = window.findChild<frmScores*>("frmScores");
    if (scores && scores->model().waitingForName()) {
        scores->model().NameBox = "Bench";
        scores->model().pressOK();
    }
    settle();
    if (scores) scores->model().pressReturn();
    settle();
    if (!window.findChild<QAction*>("mnuReview")->isEnabled()) {
        std::printf("no game to review\n");
        return 2;
    }

    const auto measure = [&](const char* what, const std::function<ChildScreen*()>& open,
                             const std::function<bool(ChildScreen*)>& ready) {
        std::printf("%s: openings, resident kB, heap kB\n", what);
        for (int i = 1; i <= openings; ++i) {
            ChildScreen* screen = open();
            for (int wait = 0; wait < 3000 && !ready(screen); ++wait) runFor(1);
            QApplication::processEvents();
            window.repaint();
            screen->closeScreen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            if (i == 1 || i % 5 == 0) std::printf("%d %ld %ld\n", i, residentKb(), heapKb());
        }
        std::fflush(stdout);
    };
    // The review judges the game once the strategy table is there (read or built on a thread).
    measure(
        "Game Review", [&] { return program.openReview(); },
        [](ChildScreen* screen) { return static_cast<frmReview*>(screen)->judgedPlayer().has_value(); });
    measure(
        "Options", [&] { return program.openOptions(); }, [](ChildScreen*) { return true; });

    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int k = 0; k < 50; ++k) window.grab();
        rounds.push_back(static_cast<double>(timer.nsecsElapsed()) / 50e6);
    }
    std::sort(rounds.begin(), rounds.end());
    std::printf("a whole repaint with the game screen in front: %.2f ms\n", rounds[rounds.size() / 2]);
    window.close();
    QApplication::processEvents();
    return 0;
}
