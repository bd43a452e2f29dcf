#include "screen_test_support.h"

#include "platform/platform.h"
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
    frmOptions* openOptions() { return screen = open(new frmOptions(&host, sound, program, settings, runningScale)); }
    QRadioButton* option(int index) { return screen->findChild<QRadioButton*>(QString("Option1_%1").arg(index)); }
    QRadioButton* size(int percent) { return screen->findChild<QRadioButton*>(QString("optSize_%1").arg(percent)); }
    bool noteShown() { return screen->findChild<QLabel*>("lblSizeNote")->isVisible(); }
    QPushButton* ok() { return screen->findChild<QPushButton*>("cmdOK"); }

    RecordingSoundOutput output;
    Sound sound;
    ProgramState program;
    MemorySettings settings;
    int runningScale = 100;
    frmOptions* screen = nullptr;
};

TEST_F(OptionsScreen, LaysOutTitleGroupsSideBySideAndOk) {
    openOptions();
    // Side by side beneath the title: the sound, the pace and the window's size.
    test::expectPlaces(screen, {{"lblTitle", 2520, 480, 4440, 840},
                                {"fraSound", 240, 1560, 2880, 3000},
                                {"fraPace", 3240, 1560, 2880, 3000},
                                {"fraSize", 6240, 1560, 2880, 3000},
                                {"cmdOK", 3990, 5400, 1500, 345}});
    EXPECT_EQ(screen->findChild<QLabel*>("lblTitle")->text(), "Options");
    EXPECT_EQ(option(0)->text(), "Sounds Off");
    EXPECT_EQ(option(1)->text(), "Sounds On");
    EXPECT_EQ(option(1)->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_EQ(ok()->text(), "OK");
    EXPECT_EQ(screen->focusWidget(), ok());
    // Nothing is cut off: every caption fits its button, every button its group, and OK lies below.
    for (QRadioButton* button : screen->findChildren<QRadioButton*>()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << button->text().toStdString();
        EXPECT_LT(button->mapTo(screen, QPoint(0, button->height())).y(), ok()->y());
    }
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

    // A click on a caption selects its button.
    const QRect caption = option(0)->rect().adjusted(option(0)->height(), 0, 0, 0);
    QTest::mouseClick(option(0), Qt::LeftButton, {}, caption.center());
    EXPECT_FALSE(sound.SoundOn);
    EXPECT_TRUE(option(0)->isChecked());
    QTest::mouseClick(option(1), Qt::LeftButton, {}, caption.center());
    EXPECT_TRUE(sound.SoundOn);

    // The choice stays when the screen closes and shows when it opens again.
    QTest::mouseClick(option(0), Qt::LeftButton);
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_TRUE(closedOnce(screen, *closing));
    EXPECT_FALSE(sound.SoundOn);
    openOptions();
    EXPECT_TRUE(option(0)->isChecked());
}

// The pace: shown as the program has it, chosen with a click (the sound's group is another group),
// kept in the settings, and read back from them.
TEST_F(OptionsScreen, ThePaceIsChosenAndKept) {
    program.pace = Pace::Fast;
    openOptions();
    const auto pace = [&](const char* name) { return screen->findChild<QRadioButton*>(QString("optPace_") + name); };
    EXPECT_TRUE(pace("fast")->isChecked());
    EXPECT_TRUE(settings.values.empty()) << "opening writes nothing";
    QTest::mouseClick(pace("instant"), Qt::LeftButton);
    EXPECT_EQ(program.pace, Pace::Instant);
    EXPECT_TRUE(option(1)->isChecked()) << "the sound's choice is a group of its own";
    EXPECT_EQ(settings.values["Quintabble/Settings/Pace"], "instant");
    EXPECT_EQ(savedPace(settings), Pace::Instant);
    QTest::mouseClick(pace("normal"), Qt::LeftButton);
    EXPECT_EQ(program.pace, Pace::Normal);
    EXPECT_EQ(savedPace(settings), Pace::Normal);
    settings.values["Quintabble/Settings/Pace"] = "warp";
    EXPECT_EQ(savedPace(settings), Pace::Normal) << "an unknown pace reads as normal";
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
    // The sizes stand in their group beside the others, above the note and "OK", inside the screen.
    for (int percent : kWindowScales) {
        const QRect place(size(percent)->mapTo(screen, QPoint(0, 0)), size(percent)->size());
        EXPECT_TRUE(screen->rect().contains(place)) << percent;
        EXPECT_GE(place.top(), ui::px(OptionGroup::kTop)) << percent;
        EXPECT_LE(place.bottom(), ui::px(OptionGroup::kTop + OptionGroup::kHeight)) << percent;
        EXPECT_LE(size(percent)->sizeHint().width(), size(percent)->width()) << percent << " % is cut off";
    }

    // A click on the size's text chooses it: kept at once, with a note that it shows next time.
    QTest::mouseClick(size(150), Qt::LeftButton, {},
                      QPoint(size(150)->sizeHint().width() - 4, size(150)->height() / 2)); // the text's end
    EXPECT_TRUE(size(150)->isChecked());
    EXPECT_FALSE(size(100)->isChecked()) << "the sizes choose among themselves";
    EXPECT_TRUE(option(1)->isChecked()) << "and leave the sound alone";
    EXPECT_EQ(settings.get("Quintabble", "Settings", "Scale", ""), "150");
    EXPECT_TRUE(noteShown());
    QTest::mouseClick(ok(), Qt::LeftButton);

    // The order of Tab: the sound, the pace, the sizes, "OK".
    openOptions();
    QStringList chain;
    for (QWidget* w = option(1)->nextInFocusChain(); w != ok(); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    EXPECT_EQ(chain, QStringList({"optPace_normal", "optPace_fast", "optPace_instant", "optSize_100", "optSize_125",
                                  "optSize_150", "optSize_200"}));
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
