// The game screen offscreen, on the virtual clock: its layout right after load, and one whole
// human turn played by clicking the real buttons.

#include "game/qt/game_screen.h"
#include "game_screen_widgets.h"
#include "platform/qt/ui_units.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quintabble;

namespace {

// Members are built in declaration order. The frmGame at the end takes the clock, generator, sound
// and state declared before it. They are destroyed in reverse order, so host deletes its child
// frmGame while those are still alive.
struct Screen {
    VirtualClock clock;
    SeededRandom random{3};
    RecordingSoundOutput sounds;
    Sound sound{&sounds};
    ProgramState program;
    QWidget host;
    frmGame* screen = new frmGame(&host, clock, nullptr, random, sound, program);

    // host is shown before the screen. In Qt, isVisible() is true only when every ancestor is
    // shown too, so the visibility checks below depend on this.
    Screen() {
        host.resize(640, 420);
        host.show();
        screen->show();
        screen->opened();
    }
    // Lets the game run to its next wait and shows the result.
    void settle() {
        // The clock runs first, so sync sees the state left after every pending timer.
        clock.runUntilIdle();
        screen->sync();
        QApplication::processEvents();
    }
    void click(QAbstractButton* button) {
        // A fatal assertion inside a helper ends only click(), not the test. The message names the
        // hidden button.
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // Gives the tests the game's model, so they can check state the widgets do not show.
    GameScreenModel& m() { return screen->game().model(); }
};

} // namespace

TEST(GameScreenView, RightAfterLoad) {
    Screen s;
    // The screen keeps its own size of 632 x 406 inside the larger 640 x 420 host.
    EXPECT_EQ(s.screen->size(), QSize(632, 406));
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_TRUE(diceWidget(s.screen, d)->isVisible());
        EXPECT_FALSE(heldWidget(s.screen, d)->isVisible());
        EXPECT_FALSE(holdButton(s.screen, d)->isVisible());
        const int frame = s.m().DiceFrame[d];
        // Resting frames are 1, 5, 9 and so on: frame 9 gives (9 - 1) % 4 = 0. faceOfFrame turns a
        // frame into the die's value.
        EXPECT_EQ((frame - 1) % 4, 0) << "a resting frame";
        EXPECT_EQ(s.m().DiceValue[d], faceOfFrame(frame));
        EXPECT_FALSE(diceWidget(s.screen, d)->pixmap().isNull());
    }
    for (int r = 1; r <= kArrows; ++r) EXPECT_FALSE(arrowWidget(s.screen, r)->isVisible());
    for (const int r : kScorableLines) EXPECT_FALSE(choiceButton(s.screen, r)->isVisible());
    for (int i = 1; i <= kMessages; ++i) EXPECT_TRUE(messageWidget(s.screen, i)->text().isEmpty());
    EXPECT_FALSE(cupWidget(s.screen)->isVisible());
    EXPECT_FALSE(rollDiceButton(s.screen)->isVisible());
    EXPECT_TRUE(newGameButton(s.screen)->isVisible());
    EXPECT_EQ(newGameButton(s.screen)->text(), "NEW GAME");
    EXPECT_EQ(s.screen->focusWidget(), newGameButton(s.screen));
}

TEST(GameScreenView, ElementsStandWhereTheLayoutPutsThem) {
    Screen s;
    const struct {
        QWidget* widget;
        QRect twips;
    } cases[] = {
        {diceWidget(s.screen, 1), {5865, 0, 1125, 1200}},     {diceWidget(s.screen, 5), {7695, 2040, 1125, 1200}},
        {heldWidget(s.screen, 4), {6555, 3240, 975, 255}},    {holdButton(s.screen, 5), {7770, 3540, 975, 375}},
        {cupWidget(s.screen), {4560, 1860, 1950, 2400}},      {messageWidget(s.screen, 3), {5850, 4560, 3600, 255}},
        {rollDiceButton(s.screen), {6900, 5160, 1500, 600}},  {newGameButton(s.screen), {3660, 5520, 2160, 480}},
        {userCell(s.screen, 1), {3360, 600, 375, 255}},       {pcCell(s.screen, 19), {4080, 5160, 375, 255}},
        {choiceButton(s.screen, 10), {2880, 3000, 255, 225}},
    };
    for (const auto& c : cases) {
        const QRect& t = c.twips;
        // Each rectangle is given in twips and converted by ui::rectTw. For example, die 1 starts
        // at x 5865, y 0 with a size of 1125 x 1200.
        EXPECT_EQ(c.widget->geometry(), ui::rectTw(t.x(), t.y(), t.width(), t.height()))
            << c.widget->objectName().toStdString();
    }
    // For arrow 16, the x position and the size are given in pixels. Only the y position, 4440, is
    // converted from twips.
    EXPECT_EQ(arrowWidget(s.screen, 16)->geometry(), QRect(312, ui::px(4440), 27, 14));
}

TEST(GameScreenView, OneHumanTurnByClickingTheButtons) {
    // Find a game where the user starts, so the first turn after the roll-off is the user's.
    for (int attempt = 0; attempt < 50; ++attempt) {
        Screen s;
        s.random = SeededRandom(100 + attempt);
        s.click(newGameButton(s.screen));
        EXPECT_FALSE(newGameButton(s.screen)->isVisible());
        while (s.m().FirstPlayer == Side::None) s.click(rollDiceButton(s.screen));
        if (s.m().FirstPlayer != Side::Me) continue;

        EXPECT_EQ(messageWidget(s.screen, 1)->text(), "*****    YOUR  TURN    *****");
        EXPECT_EQ(rollDiceButton(s.screen)->text(), "Roll Dice");
        EXPECT_EQ(s.screen->focusWidget(), rollDiceButton(s.screen));
        s.click(rollDiceButton(s.screen));
        // Hold two dice, then take them back one.
        s.click(holdButton(s.screen, 1));
        s.click(holdButton(s.screen, 2));
        EXPECT_TRUE(heldWidget(s.screen, 1)->isVisible());
        EXPECT_EQ(holdButton(s.screen, 1)->text(), "CANCEL");
        // A second click on a held die's button cancels the hold.
        s.click(holdButton(s.screen, 2));
        EXPECT_FALSE(heldWidget(s.screen, 2)->isVisible());
        const QPixmap die1 = diceWidget(s.screen, 1)->pixmap();
        s.click(rollDiceButton(s.screen));
        // An equal cache key means the held die's pixmap was not replaced by the roll.
        EXPECT_EQ(diceWidget(s.screen, 1)->pixmap().cacheKey(), die1.cacheKey()) << "a held die keeps its face";
        // The third roll ends the rolling: the line choice is offered and Roll Dice is hidden.
        s.click(rollDiceButton(s.screen));
        EXPECT_EQ(messageWidget(s.screen, 3)->text(), "CLICK BUTTON BESIDE SELECTED SCORE LINE");
        for (const int r : kScorableLines) EXPECT_TRUE(choiceButton(s.screen, r)->isVisible());
        EXPECT_FALSE(rollDiceButton(s.screen)->isVisible());

        s.click(choiceButton(s.screen, 16));
        EXPECT_TRUE(choiceButton(s.screen, 16)->isChecked());
        long sum = 0;
        for (int d = 1; d <= kDice; ++d) sum += s.m().DiceValue[d];
        EXPECT_EQ(userCell(s.screen, 16)->text(), QString::number(sum));
        EXPECT_EQ(rollDiceButton(s.screen)->text(), "Confirm Selection");
        s.click(choiceButton(s.screen, 3));
        EXPECT_FALSE(choiceButton(s.screen, 16)->isChecked());
        EXPECT_EQ(userCell(s.screen, 16)->text(), "");
        s.click(choiceButton(s.screen, 16));
        // settle runs the whole computer turn, which leaves exactly one line of the computer's
        // column filled in round 2.
        s.click(rollDiceButton(s.screen)); // confirm; the computer's turn follows and ends
        EXPECT_EQ(userCell(s.screen, 16)->text(), QString::number(sum));
        EXPECT_EQ(s.m().Round, 2);
        EXPECT_EQ(messageWidget(s.screen, 1)->text(), "*****    YOUR  TURN    *****");
        int pcLines = 0;
        for (const int r : kScorableLines) pcLines += !pcCell(s.screen, r)->text().isEmpty();
        EXPECT_EQ(pcLines, 1);
        return;
    }
    FAIL() << "the user never started";
}

TEST(GameScreenView, EnterPressesTheFocusedButton) {
    Screen s;
    // Return on the focused button counts as a click. The game starts, and the focus moves to Roll
    // Dice.
    QTest::keyClick(newGameButton(s.screen), Qt::Key_Return);
    s.settle();
    EXPECT_TRUE(s.screen->game().inProgress());
    EXPECT_EQ(s.screen->focusWidget(), rollDiceButton(s.screen));
    QTest::keyClick(rollDiceButton(s.screen), Qt::Key_Return);
    EXPECT_TRUE(s.m().RollClicked);
}
