// What a player who follows the game by ear is told, offscreen on the virtual clock: the sentences
// the game hands the screen reader (the dice of every roll, the message lines as they change, the
// computer's moves, a die held, the result) and where the focus rests. Whether Orca speaks them is
// bench/orca-play's to show; here the words and the focus are checked against the game itself.

#include "game/game_words.h"
#include "game_screen_widgets.h"
#include "platform/qt/announcer.h"
#include "program_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quintabble;

namespace {

struct Program : test::Program {
    Program() {
        QObject::connect(&Announcer::of(window), &Announcer::said, window,
                         [this](const QString& text) { heard.append(text); });
    }
    // Runs the game on and hands over what waits to be said.
    void settleAndListen() {
        settle();
        Announcer::of(window).flush();
    }
    void press(Qt::Key k) {
        key(k);
        Announcer::of(window).flush();
    }
    QString heardSince(qsizetype from) const { return heard.mid(from).join(QLatin1Char(' ')); }

    bool onLines() const { return qobject_cast<QRadioButton*>(focus()) != nullptr; }

    // One step of a whole game by keys: roll, or choose the next line and confirm it.
    void step() {
        if (focus() == rollDiceButton(game())) {
            press(Qt::Key_Space);
        } else if (onLines()) {
            press(Qt::Key_Down);
            press(Qt::Key_Return);
        } else {
            settleAndListen();
        }
    }

    QStringList heard;
};

std::string dice(const GameScreenModel& m) { return facesText(m.DiceValue); }

} // namespace

TEST(GameWords, MessageLinesAreSpokenWithoutTheirStars) {
    const std::pair<const char*, const char*> lines[] = {
        {"*****    YOUR  TURN    *****", "YOUR TURN"},
        {"*****     PC  WINS     *****", "PC WINS"},
        {"YOU ROLLED  4", "YOU ROLLED 4"},
        {"WHEN FINISHED - ", "WHEN FINISHED -"},
        {"SCORE  9 FOR THREE THREES", "SCORE 9 FOR THREE THREES"},
    };
    for (const auto& [shown, spoken] : lines) EXPECT_EQ(spokenLine(shown), spoken);
    EXPECT_EQ(joinedParts({"USE BUTTONS TO HOLD DICE AND CANCEL HOLD", "WHEN FINISHED -", "CLICK BELOW TO ROLL DICE"}),
              "USE BUTTONS TO HOLD DICE AND CANCEL HOLD. WHEN FINISHED - CLICK BELOW TO ROLL DICE.");
    const DiceValues d{0, 3, 5, 5, 2, 6};
    EXPECT_EQ(rolledSentence(Side::Me, d), "You rolled 3, 5, 5, 2, 6");
    EXPECT_EQ(keptSentence(d, {false, false, true, true, false, false}), "PC keeps 5, 5");
    EXPECT_EQ(keptSentence(d, {false, true, true, true, true, true}), "PC keeps all five");
    EXPECT_EQ(keptSentence(d, {}), "");
    EXPECT_EQ(diceSummary(d, {false, false, true, true, false, false}), "3, 5, 5, 2, 6; dice 2 and 3 held");
    EXPECT_EQ(holdSentence(3, 5, true), "Die 3: five, held");
}

// A whole game by keys alone: every roll is told once with its five faces, the message lines as
// they change, the computer's rolls and keeps, and the result with the final totals.
TEST(Speech, AWholeGameByKeysIsToldInWords) {
    int myRolls = 0;
    int pcRolls = 0;
    int rollsSeen = 0;
    Program p;
    p.press(Qt::Key_Space); // "Play Game"
    p.press(Qt::Key_Space); // "NEW GAME"
    EXPECT_TRUE(p.heardSince(0).contains("LET'S SEE WHO GOES FIRST. CLICK BELOW TO ROLL DICE."))
        << p.heardSince(0).toStdString();

    QObject::connect(&Announcer::of(p.window), &Announcer::said, p.window, [&](const QString& text) {
        myRolls += static_cast<int>(text.count("You rolled "));
        pcRolls += static_cast<int>(text.count("PC rolled "));
    });
    p.game()->game().onComputerRollDone = [&] { ++rollsSeen; };
    for (int i = 0; i < 3000 && p.game()->game().inProgress(); ++i) {
        const int before = p.m().RollCount;
        const bool rolling = p.focus() == rollDiceButton(p.game()) && !p.m().rollOffUnderway();
        const qsizetype from = p.heard.size();
        p.step();
        if (rolling && p.m().Player == Side::Me && !p.game()->game().choosingLine() && p.m().RollCount == before + 1) {
            // The roll just made, in die order, before what the message lines say next.
            const QString said = p.heardSince(from);
            EXPECT_TRUE(said.contains(QString::fromStdString("You rolled " + dice(p.m()) + ". USE BUTTONS")))
                << said.toStdString();
        }
    }
    ASSERT_FALSE(p.game()->game().inProgress());
    EXPECT_EQ(myRolls, 39) << "three rolls a turn, each told once";
    EXPECT_GE(pcRolls, 13);
    EXPECT_EQ(pcRolls, rollsSeen) << "every roll of the PC told once";

    const QString all = p.heard.join(' ');
    EXPECT_FALSE(all.contains('*'));
    for (const char* line : {"YOUR TURN.", "PC's TURN.", "FIRST DICE ROLL.", "SCORE "})
        EXPECT_TRUE(all.contains(line)) << line;
    const std::string totals = finalTotals(p.m().card);
    const std::string banner = spokenLine(p.m().Message[1]);
    EXPECT_TRUE(all.contains(QString::fromStdString(banner + ". " + totals))) << all.toStdString();
}

// The focus waits on the dice while they roll and while the PC plays, and at the end of a game it
// moves once: to the high-score screen, not first to "NEW GAME" and the review beneath.
TEST(Speech, TheFocusRestsOnTheDiceAndMovesOnceAtTheEnd) {
    QList<QWidget*> moves;
    int pcRolls = 0;
    Program p;
    p.press(Qt::Key_Space);
    p.press(Qt::Key_Space);
    QTest::keyClick(p.focus(), Qt::Key_Space); // the roll-off, with the dice still rolling
    EXPECT_EQ(p.focus(), diceGroup(p.game()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(diceGroup(p.game()))->role(), QAccessible::Grouping);
    EXPECT_EQ(diceGroup(p.game())->accessibleDescription(), "rolling");
    p.settleAndListen();

    QObject::connect(qApp, &QApplication::focusChanged, p.window, [&](QWidget*, QWidget* now) { moves.append(now); });
    p.game()->game().onComputerRollDone = [&] {
        ++pcRolls;
        EXPECT_EQ(p.focus(), diceGroup(p.game())) << "the PC plays";
    };
    for (int i = 0; i < 3000 && p.game()->game().inProgress(); ++i) {
        if (p.onLines()) {
            p.press(Qt::Key_Down);
            moves.clear();
            p.press(Qt::Key_Return);
        } else {
            moves.clear();
            p.step();
        }
    }
    EXPECT_GE(pcRolls, 13);
    p.settle();
    ASSERT_EQ(p.front()->objectName(), "frmScores");
    // After the player's last confirmation: to the dice, and then once to the high scores.
    QStringList names;
    for (QWidget* w : moves) names << (w ? w->objectName() : QStringLiteral("none"));
    ASSERT_EQ(moves.size(), 2) << names.join(' ').toStdString();
    EXPECT_EQ(moves[0], diceGroup(p.game()));
    EXPECT_TRUE(p.front()->isAncestorOf(moves[1]));
    EXPECT_EQ(moves[1], p.focus());
}

// Keys 1 to 5, also while a HOLD button has the focus: the die's new state is said, and the focus
// goes to "Roll Dice" so that the next key rolls.
TEST(Speech, AHeldDieIsSaid) {
    Program p;
    p.press(Qt::Key_Space);
    p.press(Qt::Key_Space);
    while (p.m().FirstPlayer == Side::None || p.m().Player != Side::Me || p.m().RollCount != 1) p.step();
    p.press(Qt::Key_Space); // the first roll
    ASSERT_EQ(p.m().RollCount, 2);
    QPushButton* hold3 = holdButton(p.game(), 3);
    hold3->setFocus();
    const qsizetype from = p.heard.size();
    p.press(Qt::Key_3);
    EXPECT_TRUE(p.m().Held[3]);
    const std::string face(faceWord(p.m().DiceValue[3]));
    EXPECT_EQ(p.heardSince(from), QString::fromStdString("Die 3: " + face + ", held."));
    EXPECT_EQ(p.focus(), rollDiceButton(p.game()));
    p.press(Qt::Key_3);
    EXPECT_EQ(p.heard.back(), QString::fromStdString("Die 3: " + face + ", not held."));
    EXPECT_EQ(diceGroup(p.game())->accessibleDescription(), QString::fromStdString(dice(p.m())));
}

// While a line is chosen each line button says what the dice would score there; the line that
// takes the focus says it, and the message lines that repeat it are not spoken again.
TEST(Speech, TheLinesSayWhatTheyWouldScore) {
    Program p;
    p.press(Qt::Key_Space);
    p.press(Qt::Key_Space);
    while (!p.onLines()) p.step();
    long sum = 0;
    for (int d = 1; d <= kDice; ++d) sum += p.m().DiceValue[d];
    EXPECT_EQ(choiceButton(p.game(), 16)->accessibleDescription(), QStringLiteral("scores %1.").arg(sum));
    int fours = 0;
    for (int d = 1; d <= kDice; ++d) fours += p.m().DiceValue[d] == 4 ? 4 : 0;
    EXPECT_EQ(choiceButton(p.game(), 4)->accessibleDescription(), QStringLiteral("scores %1.").arg(fours));
    const qsizetype from = p.heard.size();
    p.press(Qt::Key_Down);
    EXPECT_EQ(p.focus(), choiceButton(p.game(), 2));
    EXPECT_FALSE(p.heardSince(from).contains("SCORE")) << p.heardSince(from).toStdString();
    // A click with the mouse, the focus elsewhere: the message line is spoken.
    QTest::mouseClick(choiceButton(p.game(), 16), Qt::LeftButton);
    p.settleAndListen();
    EXPECT_TRUE(p.heardSince(from).contains(QString::fromStdString(spokenLine(p.m().Message[2]))));
    p.press(Qt::Key_Return);
    EXPECT_EQ(choiceButton(p.game(), 16)->accessibleDescription(), "") << "no preview once the line is scored";
}
