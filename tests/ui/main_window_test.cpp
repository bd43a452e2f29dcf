// The main window offscreen: its menu, its saved or centred position, its fixed client area, the
// placement of child screens, and the questions before dropping a running game.

#include "program_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace quintabble;

namespace {

// The main window on the program's own clock, in a work area a test may change before it starts.
struct Shell : test::RecordedServices {
    WorkArea area{0, 0, 19200, 14400};
    WindowPlacing placing;
    std::unique_ptr<Application> app;
    frmMain* window = nullptr;

    void start() {
        ShellServices services{settings, questions, date, launcher, sound, [this] { return area; }};
        services.placing = placing;
        app = std::make_unique<Application>(services);
        window = &app->window();
        app->closingSoundMs = 0;
        window->show();
        QApplication::processEvents();
    }
    QAction* action(const char* name) { return window->findChild<QAction*>(name); }
    void waitForGameToStart() {
        for (int i = 0; i < 50 && !app->gameInProgress(); ++i) QTest::qWait(10);
    }
};

} // namespace

TEST(frmMain, CaptionAndMenus) {
    Shell s;
    s.start();
    EXPECT_EQ(s.window->windowTitle(), "Quintabble");
    const auto menus = s.window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    // Captions as the menu shows them; "&" marks the access key.
    const auto caption = [](const QAction* a) { return a->text().remove('&'); };
    EXPECT_EQ(caption(menus[0]), "Game");
    EXPECT_EQ(caption(menus[1]), "Help");
    const struct {
        const char* name;
        const char* caption;
    } items[] = {{"mnuNewGame", "New Game"}, {"mnuScores", "High Scores"}, {"mnuOptions", "Options"},
                 {"mnuExit", "Exit"},        {"mnuInstr", "Instructions"}, {"Support", "Support"},
                 {"mnuAbout", "About"}};
    for (const auto& item : items) {
        QAction* a = s.action(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(caption(a), item.caption);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(a->isVisible());
    }
}

TEST(frmMain, PositionFromSettingsOrCentred) {
    // A saved position that leaves the window partly off the work area is moved inside it, to
    // its far edge (kFar: the work area's end less the window's size) or its near one. A window
    // larger than the work area keeps its top-left corner (its title bar and menu) in sight.
    constexpr double kFar = 1e9;
    const WorkArea screen{0, 0, 19200, 14400};
    const struct {
        const char* left;
        const char* top;
        WorkArea area;
        double expectLeft, expectTop;
    } cases[] = {
        {nullptr, nullptr, screen, 4800, 3812}, // floor of 3812.5
        {"1500", "900", screen, 1500, 900},     // saved, used unchanged
        {"-30000", "90000", screen, 0, kFar},   // off the screen: moved inside
        {"18000", "-600", screen, kFar, 0},     // partly off
        {"abc", "900", screen, 4800, 900},      // not a number: that key centred
        {"12.5", "", screen, 4800, 3812},
        {nullptr, nullptr, {300, 150, 6000, 4500}, 300, 150}, // smaller than the window
        {"9000", "6000", {300, 150, 6000, 4500}, 300, 150},
    };
    for (const auto& c : cases) {
        Shell s;
        s.area = c.area;
        if (c.left) s.settings.set("Quintabble", "Settings", "MainLeft", c.left);
        if (c.top) s.settings.set("Quintabble", "Settings", "MainTop", c.top);
        s.start();
        const QSize size = s.window->normalSize() * 15;
        const double left = c.expectLeft == kFar ? c.area.width - size.width() : c.expectLeft;
        const double top = c.expectTop == kFar ? c.area.height - size.height() : c.expectTop;
        EXPECT_EQ(s.window->MainLeftPos(), left) << (c.left ? c.left : "none");
        EXPECT_EQ(s.window->MainTopPos(), top) << (c.top ? c.top : "none");
        if (c.left && c.top) { // a saved position: frame and all inside the work area
            EXPECT_TRUE(QRect(0, 0, 1280, 960).contains(s.window->frameGeometry())) << c.left << ", " << c.top;
        }
    }
}

TEST(frmMain, TheClientAreaIsFixedWhateverTheFont) {
    // The menu bar takes what the desktop's font needs; the screens keep their 632 x 406 pixels.
    const QFont normal = QApplication::font();
    for (const double points : {9.0, 22.0}) {
        QFont font = normal;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        Shell s;
        s.start();
        s.window->resize(900, 300); // dragging the border snaps back
        QApplication::processEvents();
        EXPECT_EQ(s.window->clientArea()->size(), QSize(632, 406)) << points;
        EXPECT_EQ(s.window->height(), s.window->menuBar()->height() + 406) << points;
        s.app->openGame();
        const QRect game = s.app->gameScreen()->geometry();
        EXPECT_TRUE(s.window->clientArea()->rect().contains(game)) << points;
        // Another font while the window is open: the menu bar grows, the screens keep their room.
        font.setPointSizeF(points + 8);
        QApplication::setFont(font);
        QApplication::processEvents();
        EXPECT_EQ(s.window->clientArea()->size(), QSize(632, 406)) << points;
    }
    QApplication::setFont(normal);
}

TEST(frmMain, ClosingSavesThePositionAndPlaysTheDoor) {
    Shell s;
    s.settings.set("Quintabble", "Settings", "MainLeft", "1500");
    s.settings.set("Quintabble", "Settings", "MainTop", "900");
    s.start();
    s.window->close();
    EXPECT_EQ(s.sounds.names.back(), "doorshut");
    EXPECT_EQ(s.settings.get("Quintabble", "Settings", "MainLeft", ""), std::to_string(s.window->x() * 15));
    EXPECT_EQ(s.settings.get("Quintabble", "Settings", "MainTop", ""), std::to_string(s.window->y() * 15));
    EXPECT_TRUE(s.questions.asked.empty()) << "the close box asks nothing";
}

TEST(frmMain, ClosingMaximisedKeepsTheOldPosition) {
    Shell s;
    s.settings.set("Quintabble", "Settings", "MainLeft", "1500");
    s.start();
    s.window->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    s.window->close();
    EXPECT_EQ(s.settings.get("Quintabble", "Settings", "MainLeft", ""), "1500");
}

TEST(frmMain, TheSizeIsFixedInTheDesktopsEyes) {
    // Smallest and largest size are the one size (the window manager's hints): no desktop offers
    // to resize or maximise the window, and it asks for no maximise button.
    const QFont normal = QApplication::font();
    Shell s;
    s.start();
    EXPECT_EQ(s.window->minimumSize(), s.window->normalSize());
    EXPECT_EQ(s.window->maximumSize(), s.window->normalSize());
    EXPECT_FALSE(s.window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(s.window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(s.window->windowFlags() & Qt::WindowCloseButtonHint);
    // A larger menu font: the hints follow the new size.
    QFont font = normal;
    font.setPointSizeF(normal.pointSizeF() + 10);
    QApplication::setFont(font);
    QApplication::processEvents();
    const QSize grown = s.window->normalSize();
    EXPECT_GT(grown.height(), s.window->clientArea()->height() + normal.pointSize());
    EXPECT_EQ(s.window->minimumSize(), grown);
    EXPECT_EQ(s.window->maximumSize(), grown);
    EXPECT_EQ(s.window->size(), grown);
    QApplication::setFont(normal);
}

TEST(frmMain, ChildScreensStayHomeAndTheAboutBoxAtItsOffset) {
    Shell s;
    s.settings.set("Quintabble", "Settings", "MainLeft", "1500");
    s.settings.set("Quintabble", "Settings", "MainTop", "900");
    s.start();
    frmGame* game = s.app->openGame();
    ChildScreen* about = s.app->openAbout();
    EXPECT_EQ(game->pos(), QPoint(0, 0));
    EXPECT_EQ(about->pos(), QPoint(151, 112));
    // A desktop that maximises the window all the same moves nothing.
    s.window->setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_EQ(game->pos(), QPoint(0, 0));
    EXPECT_EQ(about->pos(), QPoint(151, 112));
}

TEST(frmMain, AWindowThatCannotKnowItsPlaceKeepsNone) {
    // Wayland: the compositor places the window, and closing it leaves the kept position alone.
    Shell s;
    s.placing.positionKnown = false;
    s.settings.set("Quintabble", "Settings", "MainLeft", "-30000");
    s.settings.set("Quintabble", "Settings", "MainTop", "90000");
    s.start();
    EXPECT_EQ(s.window->pos(), QPoint(0, 0)) << "not moved by the kept position";
    s.window->move(-3, -30);
    s.window->close();
    EXPECT_EQ(s.settings.get("Quintabble", "Settings", "MainLeft", ""), "-30000");
    EXPECT_EQ(s.settings.get("Quintabble", "Settings", "MainTop", ""), "90000");
}

TEST(frmMain, PositionsAreKeptInTheDesktopsUnitsWhateverTheWindowsOwnScale) {
    // At twice the size the window's own pixels are two of the desktop's: the corner kept at
    // (1500, 900) twips is the same spot on the screen, and is kept as such.
    Shell s;
    s.placing.scale = 2.0;
    s.area = {0, 0, 19200 / 2, 14400 / 2}; // the screen in the window's own, larger, units
    s.settings.set("Quintabble", "Settings", "MainLeft", "1500");
    s.settings.set("Quintabble", "Settings", "MainTop", "900");
    s.start();
    EXPECT_EQ(s.window->pos(), QPoint(50, 30));
    s.window->move(60, 40);
    s.window->close();
    EXPECT_EQ(s.settings.get("Quintabble", "Settings", "MainLeft", ""), "1800");
    EXPECT_EQ(s.settings.get("Quintabble", "Settings", "MainTop", ""), "1200");
}

TEST(frmMain, NewGameAsksOnlyWhileAGameRuns) {
    Shell s;
    s.start();
    s.action("mnuNewGame")->trigger();
    s.waitForGameToStart();
    EXPECT_TRUE(s.app->gameInProgress());
    EXPECT_TRUE(s.questions.asked.empty());

    s.questions.answer = false;
    s.action("mnuNewGame")->trigger();
    ASSERT_EQ(s.questions.asked.size(), 1u);
    EXPECT_EQ(s.questions.asked[0].first, "Quintabble");
    EXPECT_EQ(s.questions.asked[0].second, "Are you sure you want to start a new game ?");
    EXPECT_TRUE(s.app->gameInProgress());

    s.action("mnuExit")->trigger();
    ASSERT_EQ(s.questions.asked.size(), 2u);
    EXPECT_EQ(s.questions.asked[1].second, "Are you sure you want to leave Quintabble  ?");
    EXPECT_TRUE(s.window->isVisible()) << "answered No";
}

TEST(frmMain, ExitWithNoGameAsksNothing) {
    Shell s;
    s.start();
    s.action("mnuExit")->trigger();
    EXPECT_TRUE(s.questions.asked.empty());
    EXPECT_FALSE(s.window->isVisible());
}
