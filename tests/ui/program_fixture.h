#pragma once
// The whole program offscreen as a player drives it: the real main window and its application,
// the game and the high-score entry on a virtual clock, and every outside service (settings,
// questions, the date, the launcher, sound, the high-score file) scripted or recorded.

#include "game/qt/game_screen.h"
#include "shell/application.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace quintabble::test {

// The outside services the program is given, each scripted or recorded.
struct RecordedServices {
    MemorySettings settings;
    ScriptedQuestions questions;
    FixedDate date{"15/12/2026"};
    RecordingLauncher launcher;
    RecordingSoundOutput sounds;
    Sound sound{&sounds};
};

struct Program : RecordedServices {
    VirtualClock clock;
    QTemporaryDir folder;
    std::unique_ptr<Application> app;
    frmMain* window = nullptr;

    // `coachTable`: the coach's strategy table file; by default the user's own.
    // `keptGames`: the folder the game in progress is kept in; by default none is kept.
    explicit Program(std::filesystem::path coachTable = {}, std::filesystem::path keptGames = {}) {
        ShellServices services{settings,
                               questions,
                               date,
                               launcher,
                               sound,
                               [] {
                                   return WorkArea{0, 0, 19200, 14400};
                               },
                               [this] { return ScoreFileLocation::file(folder.filePath("Quintabble.sco")); },
                               &clock,
                               std::move(coachTable),
                               historyFile()};
        services.keptGameFolder = std::move(keptGames);
        app = std::make_unique<Application>(std::move(services));
        window = &app->window();
        app->closingSoundMs = 0;
        window->show();
        app->openTitle();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        settle();
    }
    ~Program() {
        // Nothing of a game may outlive its window.
        app.reset();
        QApplication::processEvents();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the game (and any entry of a result) to its next wait and shows it.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            clock.runUntilIdle();
            if (game()) game()->sync();
        }
    }
    frmGame* game() const { return app->gameScreen(); }
    // The history of finished games, in the test's own folder.
    std::filesystem::path historyFile() const { return folder.filePath("history.sqlite").toStdString(); }
    GameScreenModel& m() const { return game()->game().model(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    ChildScreen* front() const { return app->frontScreen(); }

    // A key as the user types it: to the widget with the focus, shortcuts first.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = focus();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, key, modifiers);
        settle();
    }

    // Plays the rest of the game: the player rolls three times, holds nothing and scores the first
    // open line.
    void playToTheEnd() {
        for (int step = 0; step < 3000 && game()->game().inProgress(); ++step) {
            if (game()->game().choosingLine()) {
                for (const int r : kScorableLines)
                    if (isOpen(m().card.UserScore, r)) {
                        game()->game().chooseLine(r);
                        break;
                    }
            }
            game()->game().pressRollDice();
            settle();
        }
        ASSERT_FALSE(game()->game().inProgress());
    }
};

} // namespace quintabble::test
