/*
 * Checks the splash screen inside the ScreenHost fixture: its layout in twips, the name labels
 * that size themselves, and the sound and focus on opening. It also checks what each of its four
 * buttons asks of the main window. Sounds go to a RecordingSoundOutput held by Sound, so the names
 * played can be read back, and the fixture's closing spy shows whether a button closed the screen.
 */
#include "screen_test_support.h"

#include "platform/sound.h"
#include "shell/splash_screen.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace quintabble {
namespace {

class SplashScreen : public test::ScreenHost {
protected:
    // The screen is opened in the body, after output and sound exist, so the title played on
    // opening is already recorded.
    SplashScreen() : sound(&output) { screen = open(new frmSplash(&host, sound)); }
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(name); }

    // Declared before sound, so it is built first and destroyed last, outliving the Sound that
    // holds its address.
    RecordingSoundOutput output;
    Sound sound;
    frmSplash* screen;
};

TEST_F(SplashScreen, LaysOutTheFrameLogoAndButtons) {
    // The whole screen is checked in pixels and its parts in twips. The four buttons are each 2250
    // wide and start 2325 apart (120, 2445, 4770, 7095), which leaves 75 between them.
    EXPECT_EQ(screen->size(), QSize(632, 406));
    test::expectPlaces(screen, {{"fraMainFrame", 120, 0, 9225, 4455},
                                {"cmdInstructions", 120, 4680, 2250, 1215},
                                {"cmdPlay", 2445, 4680, 2250, 1215},
                                {"cmdScores", 4770, 4680, 2250, 1215},
                                {"cmdExit", 7095, 4680, 2250, 1215}});
    const QWidget* frame = screen->findChild<QWidget*>("fraMainFrame");
    // picLogo and lblWarning are placed on the frame, not on the screen.
    test::expectPlaces(frame, {{"picLogo", 120, 240, 1920, 1920}, {"lblWarning", 4920, 1080, 1935, 675}});
    const auto* logo = frame->findChild<QLabel*>("picLogo");
    EXPECT_EQ(logo->pixmap().deviceIndependentSize(), QSizeF(128, 128));
    EXPECT_EQ(button("cmdPlay")->text(), "Play Game");
    EXPECT_EQ(button("cmdPlay")->font().pointSizeF(), 15.75);
}

TEST_F(SplashScreen, NamesSizeThemselvesGrowingToTheRight) {
    const QWidget* frame = screen->findChild<QWidget*>("fraMainFrame");
    const struct {
        const char* name;
        const char* text;
        int left, top;
        double points;
    } names[] = {{"lblCompanyProduct", "Kelvoran Software", 3960, 360, 24},
                 {"lblProductName", "Quintabble", 2880, 1680, 60}};
    for (const auto& expected : names) {
        const auto* label = frame->findChild<QLabel*>(expected.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), expected.text);
        EXPECT_EQ(label->pos(), QPoint(ui::px(expected.left), ui::px(expected.top))) << expected.name;
        EXPECT_EQ(label->font().pointSizeF(), expected.points);
        const QFontMetrics metrics(label->font());
        // Only left and top are fixed; width and height must hold the text in its font, and the
        // right edge must stay inside the frame, so a bigger text grows rightwards.
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text())) << expected.name;
        EXPECT_GE(label->height(), metrics.height()) << expected.name;
        EXPECT_LE(label->geometry().right(), frame->width()) << expected.name << " runs out of the frame";
    }
    const auto* product = frame->findChild<QLabel*>("lblProductName");
    EXPECT_EQ(product->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(product->font().bold() && product->font().italic());
}

TEST_F(SplashScreen, OpeningPlaysTitleAndFocusesPlayGame) {
    // Exactly one name, so opening plays the title once and nothing more.
    EXPECT_EQ(output.names, std::vector<std::string>{"Title"});
    EXPECT_EQ(screen->focusWidget(), button("cmdPlay"));
}

TEST_F(SplashScreen, ButtonsAskTheMainWindowAndStayOpen) {
    const struct {
        const char* button;
        void (frmSplash::*signal)();
    } cases[] = {{"cmdInstructions", &frmSplash::instructionsRequested},
                 {"cmdScores", &frmSplash::scoresRequested},
                 {"cmdExit", &frmSplash::exitRequested}};
    // The closing spy has run since open, so a count of zero after each click shows that none of
    // the three buttons has closed the screen.
    for (const auto& c : cases) {
        QSignalSpy spy(screen, c.signal);
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        EXPECT_EQ(spy.count(), 1) << c.button;
        EXPECT_TRUE(screen->isVisible()) << c.button;
        EXPECT_EQ(closing->count(), 0) << c.button;
    }
}

TEST_F(SplashScreen, PlayGameClosesTheScreenThenAsksForTheGame) {
    std::vector<std::string> events;
    QObject::connect(screen, &ChildScreen::closing, [&] { events.push_back("closing"); });
    QObject::connect(screen, &frmSplash::playRequested, [&] { events.push_back("play"); });
    QTest::mouseClick(button("cmdPlay"), Qt::LeftButton);
    // closing comes before play, so the main window learns that the splash is gone before it
    // starts the game.
    EXPECT_EQ(events, (std::vector<std::string>{"closing", "play"}));
    EXPECT_TRUE(screen->isHidden());
}

TEST_F(SplashScreen, EnterAndSpaceStartTheGameFromTheFocus) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // A fresh screen for each key, since the one before is hidden; open also replaces the
        // closing spy, so closedOnce sees only this screen's.
        auto* splash = open(new frmSplash(&host, sound));
        QSignalSpy play(splash, &frmSplash::playRequested);
        // The key goes to whatever holds the focus after opening, which is Play Game.
        QTest::keyClick(splash->focusWidget(), key);
        EXPECT_EQ(play.count(), 1) << key;
        EXPECT_TRUE(closedOnce(splash, *closing)) << key;
    }
}

} // namespace
} // namespace quintabble
