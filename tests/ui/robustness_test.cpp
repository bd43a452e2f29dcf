// The whole program against bad surroundings, and closed at any moment. The real main window
// with its Qt services (settings store, sound output on its audio thread, high-score file in a
// program directory of its own) meets settings that are not numbers, broken or never-loading
// sound files, damaged, huge or impossible high-score files and a program directory it cannot
// write. Each time the program must go on: the title screen, its sound, a game that starts and
// rolls, a high score that is entered and kept, and a clean close that saves the position.
// There is no sound server (PULSE_SERVER names a socket that does not exist).

#include "game_screen_widgets.h"
#include "highscores/score_file.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_sound.h"
#include "shell/application.h"
#include "shell/termination.h"
#include "support/watchdog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <mutex>

using namespace quintabble;

namespace {

constexpr int kWaitMs = 5000;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray junk(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    return bytes;
}

// What the program is given to live with: a program directory with its "sounds" folder, the
// user's data folder and the user's settings folder, all in a temporary folder.
struct Surroundings {
    QTemporaryDir root;
    QString program = root.filePath("program");
    QString sounds = root.filePath("program/sounds");
    QString user = root.filePath("user");
    QString config = root.filePath("config");
    QString scores = root.filePath("program/Quintabble.sco");
    QString settingsFile = root.filePath("config/Quintabble/Quintabble.conf");
    bool programWritable = true;
    bool installed = false;

    Surroundings() {
        QDir().mkpath(sounds);
        QDir().mkpath(user);
        QDir().mkpath(config + "/Quintabble");
        for (const char* name : {"title", "shakedice", "doorshut"})
            QFile::copy(QStringLiteral(QUINTABBLE_SOUNDS_DIR "/%1.wav").arg(name), sounds + "/" + name + ".wav");
    }
};

// The sound requests the audio thread has dealt with, by name as asked for.
class Heard {
public:
    void attach(QtSoundOutput& output) {
        output.setOutcomeHandler([this](const QtSoundOutput::Outcome& outcome) {
            std::lock_guard lock(m_mutex);
            m_names.push_back(outcome.name);
        });
    }
    bool only(const std::string& name) {
        std::lock_guard lock(m_mutex);
        return m_names == std::vector<std::string>{name};
    }
    bool has(const std::string& name) {
        std::lock_guard lock(m_mutex);
        return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_names;
};

// The program, run in the given surroundings and driven through its screens.
struct Program {
    Surroundings& place;
    QtSettingsStore settings{place.config};
    ScriptedQuestions questions;
    FixedDate date{"15/12/2026"};
    RecordingLauncher launcher;
    Heard heard;
    QtSoundOutput output{place.sounds};
    Sound sound{&output};
    std::unique_ptr<Application> app;
    frmMain* window = nullptr;
    bool scoresWritten = false;
    ScoreTable shown;

    explicit Program(Surroundings& surroundings) : place(surroundings) {
        heard.attach(output);
        app = std::make_unique<Application>(ShellServices{
            settings, questions, date, launcher, sound, desktopWorkArea, [this] {
                return place.installed ? ScoreFileLocation::choose(place.program, place.user)
                                       : ScoreFileLocation::choose(place.program, place.user, place.programWritable);
            }});
        window = &app->window();
        app->closingSoundMs = 0;
    }

    void showTitle() {
        window->show();
        app->openTitle();
        auto* title = window->findChild<QWidget*>("frmSplash");
        ASSERT_TRUE(title && title->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.has("Title"); }, kWaitMs)) << "the title sound hangs";
    }

    // A new game from the menu, up to its first wait: the user's "Roll Dice" for the roll-off.
    void startGame() {
        window->findChild<QAction*>("mnuNewGame")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->gameInProgress(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return rollDiceButton(app->gameScreen())->isVisible(); }, kWaitMs));
    }

    // "Roll Dice" pressed: the cup shakes (the roll runs on for about 3.5 s).
    void rollOff() {
        frmGame* game = app->gameScreen();
        QTest::mouseClick(rollDiceButton(game), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return game->game().model().Cup.visible; }, kWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.has("shakedice"); }, kWaitMs)) << "the cup's sound hangs";
    }

    // A finished game's result opens the high-score screen, which asks for a name.
    frmScores* askForName() {
        app->program().UserFinal = "312";
        app->program().PCFinal = "95";
        window->findChild<QAction*>("mnuScores")->trigger();
        auto* scores = window->findChild<frmScores*>("frmScores");
        EXPECT_NE(scores, nullptr);
        if (scores) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return scores->model().waitingForName(); }, kWaitMs));
        }
        return scores;
    }

    void enterName(frmScores* scores) {
        auto* name = scores->findChild<QLineEdit*>("NameBox");
        name->selectAll();
        QTest::keyClicks(name, "Tess");
        QTest::mouseClick(scores->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !scores->model().waitingForName(); }, kWaitMs));
        shown = scores->model().table;
        scoresWritten = scores->model().lastWriteSucceeded();
        QTest::mouseClick(scores->findChild<QPushButton*>("ReturnButton"), Qt::LeftButton);
    }

    void close() {
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.has("doorshut"); }, kWaitMs)) << "the closing sound hangs";
    }

    // Title screen, a game started and rolling, a high score entered by name, the close box.
    void play() {
        showTitle();
        startGame();
        rollOff();
        // The result is entered while this game waits behind the high-score screen.
        frmScores* scores = askForName();
        if (testing::Test::HasFailure() || !scores) return;
        enterName(scores);
        close();
    }
};

bool holds(const ScoreTable& table, const std::string& name, const std::string& score) {
    return std::any_of(table.entries.begin(), table.entries.end(),
                       [&](const ScoreEntry& e) { return e.name == name && e.score == score; });
}

std::optional<ScoreTable> tableIn(const QString& path) {
    return loadScoreFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
}

} // namespace

TEST(BadSurroundings, TheProgramPlaysOn) {
    // An old table in a program directory that cannot be written: the user's own copy is written.
    const QByteArray oldTable = formatScoreFile([] {
                                    ScoreTable t;
                                    t.MeGamesWon = "4";
                                    t.entries[0] = {"Old", "01/01/2026", "200"};
                                    return t;
                                }())
                                    .c_str();
    const struct Case {
        const char* what;
        std::function<void(Surroundings&)> prepare;
        bool scoresWritable = true;
        bool settingsWritable = true;
        bool scoresToUserFolder = false; // the program directory's folder cannot take the table
    } cases[] = {
        {"settings that are not numbers",
         [](Surroundings& s) { writeFile(s.settingsFile, "[Settings]\nMainLeft=abc\nMainTop=1e999\n"); }},
        {"a settings file of binary junk", [](Surroundings& s) { writeFile(s.settingsFile, junk(3000)); }},
        {"a settings file that is a named pipe nobody writes",
         [](Surroundings& s) { ASSERT_EQ(::mkfifo(QFile::encodeName(s.settingsFile).constData(), 0644), 0); }, true,
         false},
        {"a corrupt title sound",
         [](Surroundings& s) { writeFile(s.sounds + "/title.wav", "RIFF\xff\xff\xff\x7fWAVEfmt " + junk(500)); }},
        {"a zero-length title sound", [](Surroundings& s) { writeFile(s.sounds + "/title.wav", {}); }},
        {"a title sound that never loads (a named pipe nobody writes)",
         [](Surroundings& s) {
             QFile::remove(s.sounds + "/title.wav");
             ASSERT_EQ(::mkfifo(QFile::encodeName(s.sounds + "/title.wav").constData(), 0644), 0);
         }},
        {"a short high-score file", [](Surroundings& s) { writeFile(s.scores, "\"3\",\"1"); }},
        {"a binary high-score file", [](Surroundings& s) { writeFile(s.scores, junk(4096)); }},
        {"a 50 MB high-score file", [](Surroundings& s) { writeFile(s.scores, QByteArray(50 * 1024 * 1024, '7')); }},
        {"a directory where the high-score file belongs", [](Surroundings& s) { QDir().mkpath(s.scores); }, false},
        {"a named pipe nobody writes where the settings' lock file belongs",
         [](Surroundings& s) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(s.settingsFile + ".lock").constData(), 0644), 0);
         }},
        {"a named pipe nobody writes where the high-score lock file belongs",
         [](Surroundings& s) { ASSERT_EQ(::mkfifo(QFile::encodeName(s.scores + ".lock").constData(), 0644), 0); }, true,
         true, true},
        {"a folder where the high-score lock file belongs", [](Surroundings& s) { QDir().mkpath(s.scores + ".lock"); },
         true, true, true},
        {"a program directory that cannot be written",
         [&](Surroundings& s) {
             writeFile(s.scores, oldTable);
             ::chmod(QFile::encodeName(s.program).constData(), 0555);
             // Permission bits do not stop the superuser: then the folder is taken as unwritable.
             s.programWritable = ScoreFileLocation::canWriteIn(s.program) && ::geteuid() != 0;
         }},
        {"an installed copy, whose program directory could be written",
         [&](Surroundings& s) {
             writeFile(s.scores, oldTable);
             writeFile(s.program + "/" + kInstalledMarkerName, "installed\n");
             s.programWritable = false;
             s.installed = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::Watchdog watchdog(std::string("the program with ") + c.what);
        Surroundings place;
        c.prepare(place);
        const QByteArray programTableBefore = [&] {
            QFile f(place.scores);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        std::size_t reports = 0;
        {
            Program run(place);
            run.play();
            if (testing::Test::HasFailure()) return;
            EXPECT_TRUE(holds(run.shown, "Tess", "312")) << "the new high score is shown";
            EXPECT_EQ(run.scoresWritten, c.scoresWritable);
            reports = run.questions.told.size();

            // The position is saved as whole twips, whatever was in the settings before.
            if (c.settingsWritable) {
                QSettings saved(place.settingsFile, QSettings::IniFormat);
                EXPECT_EQ(saved.value("Settings/MainLeft").toString(), QString::number(run.window->x() * 15));
                EXPECT_EQ(saved.value("Settings/MainTop").toString(), QString::number(run.window->y() * 15));
            } else {
                EXPECT_EQ(QFileInfo(place.settingsFile).isFile(), false) << "what stood there is left alone";
            }
        }
        if (c.scoresWritable) {
            const QString written =
                place.programWritable && !c.scoresToUserFolder ? place.scores : place.user + "/Quintabble.sco";
            const auto table = tableIn(written);
            ASSERT_TRUE(table) << written.toStdString();
            EXPECT_TRUE(holds(*table, "Tess", "312")) << "the new high score is kept";
            EXPECT_EQ(reports, 0u) << "no write failed";
            if (!place.programWritable) {
                EXPECT_TRUE(holds(*table, "Old", "200")) << "the program folder's table is carried over";
                QFile f(place.scores);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), programTableBefore) << "the program folder is left alone";
            }
        } else {
            EXPECT_TRUE(QFileInfo(place.scores).isDir()) << "what stood there is left alone";
            EXPECT_EQ(reports, 1u) << "one report for the entry, after the name";
        }
        ::chmod(QFile::encodeName(place.program).constData(), 0755);
    }
}

// Start-up does only what the title screen needs: the game screen with its pictures and the
// instructions document are made when first opened, and the only sound asked for is "Title".
TEST(StartUp, MakesOnlyTheTitleScreen) {
    Surroundings place;
    Program run(place);
    run.showTitle();
    QApplication::processEvents();
    EXPECT_EQ(run.window->findChild<frmGame*>(), nullptr);
    EXPECT_EQ(run.window->findChild<QWidget*>("frmHelp"), nullptr);
    EXPECT_EQ(run.window->findChild<QTextDocument*>(), nullptr) << "a rich-text document was built";
    EXPECT_TRUE(run.heard.only("Title"));
    run.app->openInstructions();
    EXPECT_NE(run.window->findChild<QTextDocument*>(), nullptr);
    run.close();
}

// Closing the window ends everything that runs, wherever it stands: no coroutine frame and no
// timer is left (and, in the sanitizer build, nothing leaks).
TEST(ClosingTheWindow, AtAnyMomentLeavesNothingRunning) {
    const struct Moment {
        const char* what;
        std::function<void(Program&)> reach;
        bool running = true;
    } moments[] = {
        {"on the title screen", [](Program&) {}, false},
        {"while the game waits for Roll Dice", [](Program& run) { run.startGame(); }},
        {"in the middle of the cup's shake",
         [](Program& run) {
             run.startGame();
             run.rollOff();
             QTest::qWait(200);
         }},
        {"at the name prompt",
         [](Program& run) {
             run.startGame();
             run.askForName();
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        Surroundings place;
        {
            Program run(place);
            run.showTitle();
            moment.reach(run);
            if (testing::Test::HasFailure()) return;
            EXPECT_EQ(liveTaskFrames() > 0, moment.running) << "something runs when the window closes";
            run.close();
            EXPECT_EQ(run.app->clock().pending(), 0u) << "a timer of the game is still set";
            if (frmGame* game = run.app->gameScreen()) {
                EXPECT_FALSE(game->scheduler().running());
            }
        }
        EXPECT_EQ(liveTaskFrames(), 0) << "a coroutine frame outlived the window";
    }
}

// However the program is ended while the name prompt waits, the player's total goes in as
// "Return" would enter it: under the name typed so far.
TEST(EndingAtTheNamePrompt, EntersTheTotal) {
    const struct Way {
        const char* what;
        std::function<void(Program&)> end;
    } ways[] = {
        {"the close box", [](Program& run) { run.window->close(); }},
        {"Exit in the menu", [](Program& run) { run.window->findChild<QAction*>("mnuExit")->trigger(); }},
        {"SIGTERM", [](Program&) { ::raise(SIGTERM); }},
        {"SIGINT", [](Program&) { ::raise(SIGINT); }},
        {"SIGHUP", [](Program&) { ::raise(SIGHUP); }},
        {"the desktop session's end", [](Program& run) { run.app->keepBeforeSessionEnds(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Surroundings place;
        {
            Program run(place);
            closeOnTermination(*run.window);
            run.showTitle();
            frmScores* scores = run.askForName();
            if (testing::Test::HasFailure() || !scores) return;
            auto* name = scores->findChild<QLineEdit*>("NameBox");
            name->selectAll();
            QTest::keyClicks(name, "Tess");
            way.end(run);
            // A signal is taken on the event loop; the rest at once, before the program ends.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !scores->model().waitingForName(); }, kWaitMs));
            const auto table = tableIn(place.scores);
            ASSERT_TRUE(table);
            EXPECT_TRUE(holds(*table, "Tess", "312"));
            EXPECT_EQ(table->MeGamesWon, "1");
            EXPECT_TRUE(holds(*table, "PC", "95"));
            EXPECT_FALSE(scores->model().waitingForName());
            run.close();
        }
        EXPECT_EQ(liveTaskFrames(), 0);
    }
}

// A result that cannot be saved (here the table's place is taken by a folder) is reported once, and
// stays in the program after its screen has closed: the next save writes it, or failing that the
// last try as the program ends, which says on standard error what was lost.
TEST(AResultThatCouldNotBeSaved, IsWrittenByTheNextSave) {
    Surroundings place;
    QDir().mkpath(place.scores);
    Program run(place);
    run.showTitle();
    frmScores* scores = run.askForName();
    if (testing::Test::HasFailure() || !scores) return;
    QPointer<frmScores> screen = scores;
    run.enterName(scores);
    EXPECT_FALSE(run.scoresWritten);
    ASSERT_EQ(run.questions.told.size(), 1u);
    EXPECT_NE(run.questions.told[0].second.find("it is not a regular file"), std::string::npos);
    EXPECT_TRUE(holds(run.shown, "Tess", "312"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen; }, kWaitMs)) << "Return did not close the screen";
    EXPECT_FALSE(run.app->program().unsavedScores.empty());

    // The place is free again; the next game's result brings the first one with it.
    QDir(place.scores).removeRecursively();
    run.app->program().UserFinal = "0";
    run.app->program().PCFinal = "200";
    run.window->findChild<QAction*>("mnuScores")->trigger();
    const auto table = tableIn(place.scores);
    ASSERT_TRUE(table);
    EXPECT_TRUE(holds(*table, "Tess", "312"));
    EXPECT_TRUE(holds(*table, "PC", "95"));
    EXPECT_TRUE(holds(*table, "PC", "200"));
    EXPECT_EQ(table->MeGamesWon, "1");
    EXPECT_EQ(table->PCGamesWon, "1");
    EXPECT_TRUE(run.app->program().unsavedScores.empty());
    EXPECT_EQ(run.questions.told.size(), 1u);
    run.close();
}

TEST(AResultThatCouldNotBeSaved, IsTriedOnceMoreAsTheProgramEnds) {
    for (const bool saves : {true, false}) {
        SCOPED_TRACE(saves ? "the place is free at the end" : "the place is still taken");
        Surroundings place;
        QDir().mkpath(place.scores);
        Program run(place);
        run.showTitle();
        frmScores* scores = run.askForName();
        if (testing::Test::HasFailure() || !scores) return;
        run.enterName(scores);
        if (saves) QDir(place.scores).removeRecursively();
        testing::internal::CaptureStderr();
        run.close();
        const std::string said = testing::internal::GetCapturedStderr();
        const auto table = tableIn(place.scores);
        EXPECT_EQ(table.has_value(), saves);
        if (table) {
            EXPECT_TRUE(holds(*table, "Tess", "312"));
        }
        if (saves) {
            EXPECT_EQ(said.find("Quintabble: The high scores could not be saved"), std::string::npos) << said;
        } else {
            EXPECT_NE(said.find("Quintabble: The high scores could not be saved in the file \"" +
                                place.scores.toStdString() + "\": it is not a regular file."),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find("are lost"), std::string::npos) << said;
        }
        EXPECT_EQ(run.questions.told.size(), 1u) << "only the report the entry made";
    }
}

// Ended at the name prompt while the table cannot be saved, the program still ends at once: the
// total is entered, no box is put up that someone would have to close, and standard error says
// what was lost.
TEST(EndingAtTheNamePrompt, WhileTheSaveFailsEndsWithoutABox) {
    const struct Way {
        const char* what;
        std::function<void(Program&)> end;
    } ways[] = {
        {"the close box", [](Program& run) { run.window->close(); }},
        {"SIGTERM", [](Program&) { ::raise(SIGTERM); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Surroundings place;
        QDir().mkpath(place.scores);
        Program run(place);
        closeOnTermination(*run.window);
        run.showTitle();
        frmScores* scores = run.askForName();
        if (testing::Test::HasFailure() || !scores) return;
        QSignalSpy ended(run.app.get(), &Application::programEnded);
        testing::internal::CaptureStderr();
        way.end(run);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, kWaitMs)) << "the program did not end";
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(scores->model().waitingForName());
        EXPECT_TRUE(run.questions.told.empty()) << run.questions.told.front().second;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_NE(said.find("it is not a regular file"), std::string::npos) << said;
        EXPECT_FALSE(run.window->isVisible());
    }
}

int main(int argc, char** argv) {
    // No sound server: nothing is played, and nothing waits for one.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quintabble-tests/no-sound-server");
    qputenv("PULSE_NO_SPAWN", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
