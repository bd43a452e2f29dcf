#include "screen_test_support.h"

#include "platform/sound.h"
#include "shell/options_screen.h"
#include "shell/window_scale.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace quintabble {
namespace {

class OptionsScreen : public test::ScreenHost {
protected:
    OptionsScreen() : sound(&output) {}
    frmOptions* openOptions() { return screen = open(new frmOptions(&host, sound, settings, runningScale)); }
    QRadioButton* option(int index) { return screen->findChild<QRadioButton*>(QString("Option1_%1").arg(index)); }
    QRadioButton* size(int percent) { return screen->findChild<QRadioButton*>(QString("optSize_%1").arg(percent)); }
    bool noteShown() { return screen->findChild<QLabel*>("lblSizeNote")->isVisible(); }
    QPushButton* ok() { return screen->findChild<QPushButton*>("cmdOK"); }

    RecordingSoundOutput output;
    Sound sound;
    MemorySettings settings;
    int runningScale = 100;
    frmOptions* screen = nullptr;
};

TEST_F(OptionsScreen, LaysOutTitleButtonsAndTheirSeparateLabels) {
    openOptions();
    test::expectPlaces(screen, {{"lblTitle", 2520, 480, 4440, 840},
                                {"Option1_0", 3480, 2280, 255, 375},
                                {"lblSoundsOff", 4200, 2280, 1935, 495},
                                {"Option1_1", 3480, 3120, 255, 375},
                                {"lblSoundsOn", 4200, 3120, 1935, 375},
                                {"cmdOK", 3990, 4680, 1500, 345}});
    EXPECT_EQ(screen->findChild<QLabel*>("lblTitle")->text(), "Options");
    EXPECT_EQ(screen->findChild<QLabel*>("lblSoundsOff")->text(), "Sounds Off");
    EXPECT_EQ(screen->findChild<QLabel*>("lblSoundsOn")->text(), "Sounds On");
    EXPECT_EQ(screen->findChild<QLabel*>("lblSoundsOn")->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_TRUE(option(0)->text().isEmpty() && option(1)->text().isEmpty());
    EXPECT_EQ(ok()->text(), "OK");
    EXPECT_EQ(screen->focusWidget(), ok());
}

TEST_F(OptionsScreen, ShowsTheCurrentSwitch) {
    for (bool on : {true, false}) {
        sound.SoundOn = on;
        openOptions();
        EXPECT_EQ(option(1)->isChecked(), on);
        EXPECT_EQ(option(0)->isChecked(), !on);
        EXPECT_EQ(sound.SoundOn, on) << "opening changes nothing";
    }
}

TEST_F(OptionsScreen, AClickSwitchesTheSoundAtOnce) {
    openOptions();
    QTest::mouseClick(option(0), Qt::LeftButton);
    EXPECT_FALSE(sound.SoundOn);
    EXPECT_FALSE(option(1)->isChecked()) << "one group: exactly one is selected";
    sound.PlaySound(sounds::chimes);
    EXPECT_TRUE(output.names.empty());

    QTest::mouseClick(option(1), Qt::LeftButton);
    EXPECT_TRUE(sound.SoundOn);
    EXPECT_FALSE(option(0)->isChecked());

    // The texts beside the buttons are not part of them.
    QTest::mouseClick(screen->findChild<QLabel*>("lblSoundsOff"), Qt::LeftButton);
    EXPECT_TRUE(sound.SoundOn);
    EXPECT_TRUE(option(1)->isChecked());

    // The choice stays when the screen closes and shows when it opens again.
    QTest::mouseClick(option(0), Qt::LeftButton);
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_TRUE(closedOnce(screen, *closing));
    EXPECT_FALSE(sound.SoundOn);
    openOptions();
    EXPECT_TRUE(option(0)->isChecked());
}

TEST_F(OptionsScreen, OkEnterAndEscapeClose) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        openOptions();
        QTest::keyClick(screen->focusWidget(), key);
        EXPECT_TRUE(closedOnce(screen, *closing)) << key;
        // Also while an option button has the focus.
        openOptions();
        option(1)->setFocus();
        QTest::keyClick(option(1), key);
        EXPECT_TRUE(closedOnce(screen, *closing)) << key;
        EXPECT_TRUE(sound.SoundOn);
    }
}

TEST_F(OptionsScreen, TheSizeIsKeptAtOnceAndShowsAtTheNextStart) {
    openOptions();
    ASSERT_NE(size(100), nullptr);
    EXPECT_TRUE(size(100)->isChecked());
    EXPECT_FALSE(noteShown());
    // The whole row lies between the sound and "OK", inside the screen.
    for (int percent : kWindowScales) {
        const QRect place(size(percent)->mapTo(screen, QPoint(0, 0)), size(percent)->size());
        EXPECT_TRUE(screen->rect().contains(place)) << percent;
        EXPECT_GE(place.top(), ui::px(3120 + 375)) << percent;
        EXPECT_LE(place.bottom(), ui::px(4680)) << percent;
        EXPECT_LE(size(percent)->sizeHint().width(), size(percent)->width()) << percent << " % is cut off";
    }

    // A click on the size's text chooses it: kept at once, with a note that it shows next time.
    QTest::mouseClick(size(150), Qt::LeftButton, {}, QPoint(size(150)->width() / 2, size(150)->height() / 2));
    EXPECT_TRUE(size(150)->isChecked());
    EXPECT_FALSE(size(100)->isChecked()) << "the sizes choose among themselves";
    EXPECT_TRUE(option(1)->isChecked()) << "and leave the sound alone";
    EXPECT_EQ(settings.get("Quintabble", "Settings", "Scale", ""), "150");
    EXPECT_TRUE(noteShown());
    QTest::mouseClick(ok(), Qt::LeftButton);

    // The order of Tab: the sound, the sizes, "OK".
    openOptions();
    QStringList chain;
    for (QWidget* w = option(1)->nextInFocusChain(); w != ok(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    EXPECT_EQ(chain, QStringList({"optSize_100", "optSize_125", "optSize_150", "optSize_200"}));
    QTest::mouseClick(ok(), Qt::LeftButton);

    // Opened again in a run at that size: chosen, and nothing to note.
    runningScale = 150;
    openOptions();
    EXPECT_TRUE(size(150)->isChecked());
    EXPECT_FALSE(noteShown());
}

TEST(WindowScale, OnlyTheOfferedSizesAreRead) {
    const struct {
        const char* kept;
        int read;
    } cases[] = {{nullptr, 100}, {"125", 125}, {"200", 200}, {"175", 100}, {"150 ", 100}, {"2", 100}, {"", 100}};
    for (const auto& c : cases) {
        MemorySettings settings;
        if (c.kept) settings.set("Quintabble", "Settings", "Scale", c.kept);
        EXPECT_EQ(savedWindowScale(settings), c.read) << (c.kept ? c.kept : "none");
    }
}

} // namespace
} // namespace quintabble
