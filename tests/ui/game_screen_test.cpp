// The game screen offscreen, on the virtual clock: its layout right after load, and one whole
// human turn played by clicking the real buttons.

#include "game/qt/game_screen.h"
#include "platform/qt/ui_units.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quintabble;

namespace {

struct Screen {
    VirtualClock clock;
    SeededRandom random{3};
    RecordingSoundOutput sounds;
    Sound sound{&sounds};
    ProgramState program;
    QWidget host;
    frmGame* screen = new frmGame(&host, clock, nullptr, random, sound, program);

    Screen() {
        host.resize(640, 420);
        host.show();
        screen->show();
        screen->opened();
    }
    // Lets the game run to its next wait and shows the result.
    void settle() {
        clock.runUntilIdle();
        screen->sync();
        QApplication::processEvents();
    }
    void click(QAbstractButton* button) {
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    GameScreenModel& m() { return screen->game().model(); }
};

} // namespace

TEST(GameScreenView, RightAfterLoad) {
    Screen s;
    EXPECT_EQ(s.screen->size(), QSize(632, 406));
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_TRUE(s.screen->diceWidget(d)->isVisible());
        EXPECT_FALSE(s.screen->heldWidget(d)->isVisible());
        EXPECT_FALSE(s.screen->holdButton(d)->isVisible());
        const int frame = s.m().DiceFrame[d];
        EXPECT_EQ((frame - 1) % 4, 0) << "a resting frame";
        EXPECT_EQ(s.m().DiceValue[d], faceOfFrame(frame));
        EXPECT_FALSE(s.screen->diceWidget(d)->pixmap().isNull());
    }
    for (int r = 1; r <= kArrows; ++r) EXPECT_FALSE(s.screen->arrowWidget(r)->isVisible());
    for (const int r : kScorableLines) EXPECT_FALSE(s.screen->choiceButton(r)->isVisible());
    for (int i = 1; i <= kMessages; ++i) EXPECT_TRUE(s.screen->messageWidget(i)->text().isEmpty());
    EXPECT_FALSE(s.screen->cupWidget()->isVisible());
    EXPECT_FALSE(s.screen->rollDiceButton()->isVisible());
    EXPECT_TRUE(s.screen->newGameButton()->isVisible());
    EXPECT_EQ(s.screen->newGameButton()->text(), "NEW GAME");
    EXPECT_EQ(s.screen->focusWidget(), s.screen->newGameButton());
}

TEST(GameScreenView, ElementsStandWhereTheLayoutPutsThem) {
    Screen s;
    const struct {
        QWidget* widget;
        QRect twips;
    } cases[] = {
        {s.screen->diceWidget(1), {5865, 0, 1125, 1200}},      {s.screen->diceWidget(5), {7695, 2040, 1125, 1200}},
        {s.screen->heldWidget(4), {6555, 3240, 975, 255}},     {s.screen->holdButton(5), {7770, 3540, 975, 375}},
        {s.screen->cupWidget(), {4560, 1860, 1950, 2400}},     {s.screen->messageWidget(3), {5850, 4560, 3600, 255}},
        {s.screen->rollDiceButton(), {6900, 5160, 1500, 600}}, {s.screen->newGameButton(), {3660, 5520, 2160, 480}},
        {s.screen->userCell(1), {3360, 600, 375, 255}},        {s.screen->pcCell(19), {4080, 5160, 375, 255}},
        {s.screen->choiceButton(10), {2880, 3000, 255, 225}},
    };
    for (const auto& c : cases) {
        const QRect& t = c.twips;
        EXPECT_EQ(c.widget->geometry(), ui::rectTw(t.x(), t.y(), t.width(), t.height()))
            << c.widget->objectName().toStdString();
    }
    EXPECT_EQ(s.screen->arrowWidget(16)->geometry(), QRect(312, ui::px(4440), 27, 14));
}

TEST(GameScreenView, OneHumanTurnByClickingTheButtons) {
    // Find a game where the user starts, so the first turn after the roll-off is the user's.
    for (int attempt = 0; attempt < 50; ++attempt) {
        Screen s;
        s.random = SeededRandom(100 + attempt);
        s.click(s.screen->newGameButton());
        EXPECT_FALSE(s.screen->newGameButton()->isVisible());
        while (s.m().FirstPlayer == Side::None) s.click(s.screen->rollDiceButton());
        if (s.m().FirstPlayer != Side::Me) continue;

        EXPECT_EQ(s.screen->messageWidget(1)->text(), "*****    YOUR  TURN    *****");
        EXPECT_EQ(s.screen->rollDiceButton()->text(), "Roll Dice");
        EXPECT_EQ(s.screen->focusWidget(), s.screen->rollDiceButton());
        s.click(s.screen->rollDiceButton());
        // Hold two dice, then take them back one.
        s.click(s.screen->holdButton(1));
        s.click(s.screen->holdButton(2));
        EXPECT_TRUE(s.screen->heldWidget(1)->isVisible());
        EXPECT_EQ(s.screen->holdButton(1)->text(), "CANCEL");
        s.click(s.screen->holdButton(2));
        EXPECT_FALSE(s.screen->heldWidget(2)->isVisible());
        const QPixmap die1 = s.screen->diceWidget(1)->pixmap();
        s.click(s.screen->rollDiceButton());
        EXPECT_EQ(s.screen->diceWidget(1)->pixmap().cacheKey(), die1.cacheKey()) << "a held die keeps its face";
        s.click(s.screen->rollDiceButton());
        EXPECT_EQ(s.screen->messageWidget(3)->text(), "CLICK BUTTON BESIDE SELECTED SCORE LINE");
        for (const int r : kScorableLines) EXPECT_TRUE(s.screen->choiceButton(r)->isVisible());
        EXPECT_FALSE(s.screen->rollDiceButton()->isVisible());

        s.click(s.screen->choiceButton(16));
        EXPECT_TRUE(s.screen->choiceButton(16)->isChecked());
        long sum = 0;
        for (int d = 1; d <= kDice; ++d) sum += s.m().DiceValue[d];
        EXPECT_EQ(s.screen->userCell(16)->text(), QString::number(sum));
        EXPECT_EQ(s.screen->rollDiceButton()->text(), "Confirm Selection");
        s.click(s.screen->choiceButton(3));
        EXPECT_FALSE(s.screen->choiceButton(16)->isChecked());
        EXPECT_EQ(s.screen->userCell(16)->text(), "");
        s.click(s.screen->choiceButton(16));
        s.click(s.screen->rollDiceButton()); // confirm; the computer's turn follows and ends
        EXPECT_EQ(s.screen->userCell(16)->text(), QString::number(sum));
        EXPECT_EQ(s.m().Round, 2);
        EXPECT_EQ(s.screen->messageWidget(1)->text(), "*****    YOUR  TURN    *****");
        int pcLines = 0;
        for (const int r : kScorableLines) pcLines += !s.screen->pcCell(r)->text().isEmpty();
        EXPECT_EQ(pcLines, 1);
        return;
    }
    FAIL() << "the user never started";
}

TEST(GameScreenView, EnterPressesTheFocusedButton) {
    Screen s;
    QTest::keyClick(s.screen->newGameButton(), Qt::Key_Return);
    s.settle();
    EXPECT_TRUE(s.screen->game().inProgress());
    EXPECT_EQ(s.screen->focusWidget(), s.screen->rollDiceButton());
    QTest::keyClick(s.screen->rollDiceButton(), Qt::Key_Return);
    EXPECT_TRUE(s.m().RollClicked);
}
