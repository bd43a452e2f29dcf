// The questions that would throw something away (leave with a game running, start a new game over
// it, clear all the scores), asked in real message boxes: Enter answers No, and a request to close
// the program while a box is open (the window manager's close, SIGTERM) answers it as leaving
// needs, throwing nothing away, and ends the program as Exit does.
//
// Run twice: on Qt's offscreen platform, and on a real X server (QT_QPA_PLATFORM=xcb, under Xvfb),
// where the window manager's close request is a WM_DELETE_WINDOW message sent through the server,
// which Qt itself would drop while a box is open.

#include "highscores/qt/scores_screen.h"
#include "highscores/score_file.h"
#include "platform/qt/qt_platform.h"
#include "shell/application.h"
#include "shell/termination.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

using namespace quintabble;

namespace {

constexpr int kWaitMs = 5000;

// The program with real message boxes; everything else recorded.
struct Desk {
    MemorySettings settings;
    QtQuestions questions;
    FixedDate date{"15/12/2026"};
    RecordingLauncher launcher;
    RecordingSoundOutput sounds;
    Sound sound{&sounds};
    VirtualClock clock;
    QTemporaryDir folder;
    QString scores = folder.filePath("Quintabble.sco");
    std::unique_ptr<Application> app;
    frmMain* window = nullptr;

    Desk() {
        app = std::make_unique<Application>(ShellServices{settings, questions, date, launcher, sound,
                                                          [] {
                                                              return WorkArea{0, 0, 19200, 14400};
                                                          },
                                                          [this] { return ScoreFileLocation::file(scores); }, &clock});
        window = &app->window();
        app->closingSoundMs = 0;
        questions.setParent(window);
        closeOnTermination(*window);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    ~Desk() {
        app.reset();
        QApplication::processEvents();
    }

    void settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            clock.runUntilIdle();
        }
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    void startGame() {
        action("mnuNewGame")->trigger();
        settle();
        ASSERT_TRUE(app->gameInProgress());
    }
    int gameInputs() const { return app->gameScreen()->game().inputCount(); }
};

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window manager's request to close the window: on X11 the WM_DELETE_WINDOW message it sends
// through the server; elsewhere the platform's close of the window.
void windowManagerCloses(QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) {
        window.windowHandle()->close();
        return;
    }
    xcb_connection_t* connection = x11->connection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.windowHandle()->winId());
    event.type = atomNamed(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atomNamed(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, false, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// Asks a question (`ask` returns once it is answered) and, as soon as its box shows, does `act`
// to the box. A box still open after a few seconds is closed by the test, which then fails.
void whileTheBoxIsOpen(const std::function<void()>& ask, const std::function<void(QWidget& box)>& act) {
    QWidget* box = nullptr;
    bool gaveUp = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!box && modal && modal->isVisible()) {
            box = modal;
            act(*box);
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            gaveUp = true;
            modal->close();
        }
    });
    poll.start();
    watchdog.start(kWaitMs);
    ask();
    poll.stop();
    watchdog.stop();
    EXPECT_NE(box, nullptr) << "no box was shown";
    EXPECT_FALSE(gaveUp) << "the box was still open after " << kWaitMs << " ms";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// One question, and what answering Yes would have thrown away.
struct Question {
    const char* what;
    // Brings the program to the question's place; returns how to ask it.
    std::function<std::function<void()>(Desk&)> reach;
    // True while what Yes would throw away is still there.
    std::function<bool(Desk&)> kept;
};

const ScoreTable kTable = [] {
    ScoreTable table;
    table.MeGamesWon = "3";
    table.PCGamesWon = "4";
    table.entries[0] = {"Ann", "1/1/2026", "250"};
    return table;
}();

std::string fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

const Question kQuestions[] = {
    {"leave with a game running (Exit)",
     [](Desk& desk) -> std::function<void()> {
         desk.startGame();
         return [&desk] { desk.app->mnuExit_Click(); };
     },
     [](Desk& desk) { return desk.window->isVisible() && desk.app->gameInProgress(); }},
    {"abandon the running game (New Game)",
     [](Desk& desk) -> std::function<void()> {
         desk.startGame();
         const int inputs = desk.gameInputs();
         return [&desk, inputs] {
             desk.app->mnuNewGame_Click();
             desk.settle();
             // A new game would have been started from the event loop.
             EXPECT_EQ(desk.gameInputs(), inputs) << "a new game was started";
         };
     },
     [](Desk& desk) { return desk.app->gameInProgress(); }},
    {"clear all the scores (Clear Scores)",
     [](Desk& desk) -> std::function<void()> {
         QFile file(desk.scores);
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(QByteArray::fromStdString(formatScoreFile(kTable)));
         file.close();
         desk.app->openScores();
         desk.settle();
         auto* clear = desk.window->findChild<QPushButton*>("ClearScores");
         EXPECT_NE(clear, nullptr);
         return [clear] { clear->click(); };
     },
     [](Desk& desk) { return fileBytes(desk.scores) == formatScoreFile(kTable); }},
};

TEST(Questions, EnterAnswersNo) {
    for (const Question& question : kQuestions) {
        SCOPED_TRACE(question.what);
        Desk desk;
        const std::function<void()> ask = question.reach(desk);
        if (testing::Test::HasFatalFailure()) return;
        whileTheBoxIsOpen(ask, [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
        desk.settle();
        EXPECT_TRUE(question.kept(desk));
        EXPECT_TRUE(desk.window->isVisible());
    }
}

TEST(Questions, ACloseRequestWhileOneIsOpenEndsTheProgramThrowingNothingAway) {
    const struct Way {
        const char* what;
        std::function<void(Desk&)> request;
    } ways[] = {
        {"the window manager's close", [](Desk& desk) { windowManagerCloses(*desk.window); }},
        {"SIGTERM", [](Desk&) { ::raise(SIGTERM); }},
    };
    for (const Way& way : ways) {
        for (const Question& question : kQuestions) {
            SCOPED_TRACE(std::string(way.what) + ", " + question.what);
            Desk desk;
            const std::function<void()> ask = question.reach(desk);
            if (testing::Test::HasFatalFailure()) return;
            QSignalSpy ended(desk.app.get(), &Application::programEnded);
            desk.sounds.names.clear();
            whileTheBoxIsOpen(ask, [&](QWidget&) { way.request(desk); });
            EXPECT_EQ(ended.count(), 1) << "the program did not end";
            EXPECT_FALSE(desk.window->isVisible());
            // Ended as Exit ends it: the door shuts, the window's place is kept.
            EXPECT_EQ(desk.sounds.names, std::vector<std::string>{"doorshut"});
            EXPECT_TRUE(desk.settings.values.count("Quintabble/Settings/MainLeft"));
            // Nothing that Yes would have thrown away is gone, but for the game that ends with the
            // program.
            if (std::strstr(question.what, "scores")) {
                EXPECT_TRUE(question.kept(desk));
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
