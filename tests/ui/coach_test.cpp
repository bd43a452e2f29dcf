// The coach in the program, offscreen on the virtual clock: the hint marks what the best play
// keeps or scores and changes nothing of the game, is offered only while the player's turn waits
// for the player, and goes when the player acts; the review of the last game shows the advisor's
// numbers for the positions the game went through, and is a screen like the others.

#include "coach/advice.h"
#include "coach/coach_words.h"
#include "coach/qt/review_screen.h"
#include "game_screen_widgets.h"
#include "platform/qt/announcer.h"
#include "program_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quintabble;

namespace {

const coach::StrategyTable& testTable() {
    static const coach::StrategyTable table = *coach::StrategyTable::load(QUINTABBLE_TEST_TABLE);
    return table;
}

// The program, its coach reading the table the test run built.
struct Program : test::Program {
    Program() : test::Program(QUINTABBLE_TEST_TABLE) {}

    // The table is read on a thread of its own: waits for the hint to be worked out.
    // The waits below are upper bounds for a loaded machine (a minute); a working coach answers in
    // a fraction of a second.
    void waitForHint() {
        for (int i = 0; i < 6000 && !game()->hint(); ++i) QTest::qWait(10);
        ASSERT_TRUE(game()->hint()) << "no hint came";
    }
    void startGameUntilMyTurn() {
        key(Qt::Key_Space); // "Play Game"
        key(Qt::Key_Space); // "NEW GAME"
        while (m().FirstPlayer == Side::None) key(Qt::Key_Space);
        ASSERT_EQ(m().Player, Side::Me);
    }
    coach::Dice dice() const {
        coach::Dice dice{};
        for (int d = 1; d <= kDice; ++d) dice[d - 1] = m().DiceValue[d];
        return dice;
    }
};

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

TEST(Hint, MarksTheDiceWorthKeepingAndChangesNothing) {
    Program p;
    p.startGameUntilMyTurn();
    QAction* hint = p.action("mnuHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isEnabled()) << "the player's turn waits for the first roll";
    p.key(Qt::Key_H);
    p.waitForHint();
    const coach::TurnAdvisor fresh(testTable(), coach::readColumn(Column{}));
    EXPECT_EQ(p.game()->hint()->kind, coach::Hint::Kind::FirstRoll);
    EXPECT_NEAR(p.game()->hint()->expected, fresh.expected(), 1e-9);
    EXPECT_TRUE(hintNote(p.game())->text().contains(QString::fromStdString(coach::expectedText(fresh.expected()))));

    p.key(Qt::Key_Space); // roll 1: the note of the first roll has gone with the press
    EXPECT_FALSE(hintNote(p.game())->isVisible());
    const Column card = p.m().card.UserScore;
    const auto held = p.m().Held;
    p.key(Qt::Key_H);
    p.waitForHint();
    const coach::Choice best = fresh.best(p.dice(), 1);
    const coach::Hint& shown = *p.game()->hint();
    ASSERT_EQ(shown.kind, coach::Hint::Kind::Keep);
    EXPECT_EQ(shown.keep, best.hold);
    EXPECT_NEAR(shown.expected, best.expected, 1e-9);
    ASSERT_GE(shown.options.size(), 2u);
    EXPECT_GE(shown.options[0].expected, shown.options[1].expected);
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_EQ(dieMark(p.game(), d)->isVisible(), best.hold[d - 1]) << "die " << d;
        EXPECT_EQ(accessibleName(diceWidget(p.game(), d)).endsWith(", worth keeping"), best.hold[d - 1]);
    }
    EXPECT_TRUE(hintNote(p.game())->isVisible());
    EXPECT_TRUE(hintNote(p.game())->text().contains(QString::fromStdString(coach::expectedText(best.expected))));
    EXPECT_EQ(p.m().Held, held) << "the hint holds nothing";
    EXPECT_EQ(p.m().card.UserScore, card);
    EXPECT_EQ(p.focus(), rollDiceButton(p.game())) << "the focus stays where it was";

    p.key(Qt::Key_1); // the player acts: the marks go
    for (int d = 1; d <= kDice; ++d) EXPECT_FALSE(dieMark(p.game(), d)->isVisible());
    EXPECT_FALSE(hintNote(p.game())->isVisible());
    EXPECT_FALSE(p.game()->hint());
}

TEST(Hint, MarksTheLineWorthScoringWithoutChoosingIt) {
    Program p;
    p.startGameUntilMyTurn();
    p.key(Qt::Key_Space);
    for (int d = 1; d <= kDice; ++d) p.key(Qt::Key(Qt::Key_0 + d)); // stand on the first roll
    p.key(Qt::Key_Space);
    ASSERT_TRUE(p.game()->game().choosingLine());
    p.key(Qt::Key_Down); // a line chosen, its score previewed in the column
    const int chosen = p.m().SelectedLine;
    const Column preview = p.m().card.UserScore;
    p.action("mnuHint")->trigger();
    p.waitForHint();
    const coach::TurnAdvisor fresh(testTable(), coach::readColumn(Column{}));
    const coach::Choice best = fresh.best(p.dice(), 3);
    ASSERT_EQ(p.game()->hint()->kind, coach::Hint::Kind::Line);
    EXPECT_EQ(p.game()->hint()->line, best.line);
    EXPECT_TRUE(lineMark(p.game())->isVisible());
    EXPECT_TRUE(lineMark(p.game())->geometry().intersects(choiceButton(p.game(), best.line)->geometry()));
    EXPECT_TRUE(choiceButton(p.game(), best.line)->accessibleDescription().contains("Worth scoring"));
    for (int d = 1; d <= kDice; ++d) EXPECT_FALSE(dieMark(p.game(), d)->isVisible());
    EXPECT_EQ(p.m().SelectedLine, chosen) << "the hint chooses nothing";
    EXPECT_EQ(p.m().card.UserScore, preview);

    // Going over the lines changes neither the dice nor the holds: the mark stays.
    p.key(Qt::Key_Down);
    EXPECT_NE(p.m().SelectedLine, chosen);
    EXPECT_TRUE(lineMark(p.game())->isVisible());
    EXPECT_TRUE(hintNote(p.game())->isVisible());

    p.key(Qt::Key_Return); // the player confirms the line: the hint has had its say
    EXPECT_FALSE(lineMark(p.game())->isVisible());
    EXPECT_FALSE(hintNote(p.game())->isVisible());
}

// Of dice showing the same face, the held ones are marked first: the marks show what to keep, and a
// die the player holds already is one of them.
TEST(Hint, OfDiceAlikeTheHeldOneIsMarked) {
    const coach::Dice dice{5, 2, 5, 3, 5};
    const coach::Hold keepTwoFives{true, false, true, false, false};
    Arr1<bool, kDice> held{};
    EXPECT_EQ(coach::heldFirst(dice, keepTwoFives, held), keepTwoFives) << "nothing held: as the advice has it";
    held[5] = true;
    EXPECT_EQ(coach::heldFirst(dice, keepTwoFives, held), (coach::Hold{true, false, false, false, true}));
    held[3] = true;
    EXPECT_EQ(coach::heldFirst(dice, keepTwoFives, held), (coach::Hold{false, false, true, false, true}));
    held = {false, false, true, false, false, false};
    EXPECT_EQ(coach::heldFirst(dice, {false, true, false, true, false}, held),
              (coach::Hold{false, true, false, true, false}))
        << "a held die of another face is not marked";
}

TEST(Hint, OnlyWhileThePlayersTurnWaitsForThePlayer) {
    Program p;
    QAction* hint = p.action("mnuHint");
    EXPECT_FALSE(hint->isEnabled()) << "the title screen";
    p.key(Qt::Key_Space);
    EXPECT_FALSE(hint->isEnabled()) << "between games";
    p.key(Qt::Key_Space);
    EXPECT_FALSE(hint->isEnabled()) << "the roll-off";
    while (p.m().FirstPlayer == Side::None) p.key(Qt::Key_Space);
    ASSERT_TRUE(hint->isEnabled());
    QTest::keyClick(p.focus(), Qt::Key_Space); // the dice roll
    QApplication::processEvents();
    p.game()->sync();
    EXPECT_FALSE(hint->isEnabled()) << "while the dice roll";
    p.settle();
    EXPECT_TRUE(hint->isEnabled());
    p.app->openInstructions();
    p.settle();
    EXPECT_FALSE(hint->isEnabled()) << "another screen in front";
    p.key(Qt::Key_H); // does nothing beneath the instructions
    EXPECT_FALSE(hintNote(p.game())->isVisible());
    p.key(Qt::Key_Space); // "Return"
    EXPECT_TRUE(hint->isEnabled());
    // The computer's turn: the hint is not offered while it plays.
    for (int d = 1; d <= kDice; ++d) p.key(Qt::Key(Qt::Key_0 + d));
    p.key(Qt::Key_Space);
    p.key(Qt::Key_Down);
    QTest::keyClick(p.focus(), Qt::Key_Return);
    for (int i = 0; i < 10000 && p.m().Player != Side::PC; ++i) p.clock.step();
    p.clock.advance(1.0);
    p.game()->sync();
    ASSERT_EQ(p.m().Player, Side::PC);
    EXPECT_FALSE(hint->isEnabled()) << "the computer's turn";
}

TEST(Hint, TheNameBoxStillTakesTheLetterH) {
    Program p;
    p.key(Qt::Key_Space); // the game screen behind
    p.app->program().UserFinal = "250";
    p.app->program().PCFinal = "180";
    p.app->openScores();
    p.settle();
    auto* box = p.app->frontScreen()->findChild<QLineEdit*>("NameBox");
    ASSERT_TRUE(box && box->hasFocus());
    QTest::keyClicks(box, "Hugh h");
    EXPECT_EQ(box->text(), "Hugh h");
}

TEST(Review, ShowsTheAdvisorsNumbersForTheGamePlayed) {
    Program p;
    EXPECT_FALSE(p.action("mnuReview")->isEnabled()) << "no game has ended";
    p.startGameUntilMyTurn();
    p.playToTheEnd();
    p.settle();
    // The result goes to the high-score screen first, the game's review waits beneath it and comes
    // to the front when the high scores close.
    ChildScreen* scores = p.app->frontScreen();
    ASSERT_NE(qobject_cast<frmScores*>(scores), nullptr);
    auto* screen = p.window->clientArea()->findChild<frmReview*>();
    ASSERT_NE(screen, nullptr) << "the review opens when the game ends";
    EXPECT_FALSE(screen->isVisible()) << "covered by the high scores";
    QTest::mouseClick(scores->findChild<QPushButton*>("OKButton"), Qt::LeftButton); // the name prompt
    p.settle();
    QTest::mouseClick(scores->findChild<QPushButton*>("ReturnButton"), Qt::LeftButton);
    p.settle();
    ASSERT_EQ(p.app->frontScreen(), screen);
    EXPECT_EQ(p.focus(), screen->focusTarget());
    // The Game menu opens the same review again.
    QAction* review = p.action("mnuReview");
    ASSERT_TRUE(review->isEnabled());
    review->trigger();
    p.settle();
    ASSERT_EQ(p.app->frontScreen(), screen);
    for (int i = 0; i < 6000 && !screen->judgedPlayer(); ++i) QTest::qWait(10);
    ASSERT_TRUE(screen->judgedPlayer());

    const coach::GameRecord& record = *p.game()->game().lastGame();
    ASSERT_EQ(record.user.size(), 13u);
    // Worked out here from the advisor, one position at a time.
    const auto costOf = [](const coach::TurnRecord& turn) {
        const coach::TurnAdvisor advisor(testTable(), coach::readColumn(turn.before));
        double cost = 0;
        for (std::size_t k = 0; k < turn.holds.size() && k < 2; ++k)
            cost += advisor.best(turn.rolls[k], static_cast<int>(k) + 1).expected -
                    advisor.holdExpected(turn.rolls[k], static_cast<int>(k) + 1, turn.holds[k]);
        cost += advisor.best(turn.finalDice(), 3).expected - advisor.lineExpected(turn.finalDice(), turn.line);
        return std::pair(advisor.expected(), cost);
    };
    double userCost = 0, pcCost = 0;
    for (int t = 0; t < 13; ++t) {
        SCOPED_TRACE("round " + std::to_string(t + 1));
        const auto [before, cost] = costOf(record.user[t]);
        userCost += cost;
        EXPECT_NEAR(screen->chart()->values()[t], before, 1e-9);
        EXPECT_EQ(screen->turns()->item(t, 3)->text().toStdString(), coach::expectedText(std::max(cost, 0.0)));
        EXPECT_FALSE(screen->turns()->item(t, 1)->text().isEmpty());
        EXPECT_FALSE(screen->turns()->item(t, 2)->text().isEmpty());
        pcCost += costOf(record.pc[t]).second;
    }
    EXPECT_NEAR(screen->chart()->values().front(), testTable().value(coach::CardState{}), 1e-3);
    EXPECT_EQ(screen->chart()->values().back(), record.user.back().after[kRows].value());
    EXPECT_GT(userCost, 10) << "scoring the first open line costs plenty";
    EXPECT_TRUE(screen->totals()->text().startsWith(
        QStringLiteral("Your play cost %1 points against the best play; the PC's rules cost %2.")
            .arg(QString::fromStdString(coach::expectedText(userCost)),
                 QString::fromStdString(coach::expectedText(pcCost)))))
        << screen->totals()->text().toStdString();

    // A screen like the others: named, reached by Tab, closed by Escape.
    EXPECT_EQ(accessibleName(screen), "Game Review");
    EXPECT_FALSE(accessibleName(screen->turns()).isEmpty());
    EXPECT_FALSE(accessibleName(screen->chart()).isEmpty());
    EXPECT_TRUE(screen->chart()->accessibleDescription().contains(
        QString::fromStdString(coach::expectedText(screen->chart()->values()[0]))));
    p.key(Qt::Key_Tab);
    EXPECT_EQ(p.focus(), screen->turns());
    p.key(Qt::Key_Down);
    EXPECT_TRUE(screen->details()->text().startsWith("Round 2")) << "the details follow the turn chosen";
    p.key(Qt::Key_Escape);
    EXPECT_TRUE(screen->isClosing() || screen->isHidden());
    EXPECT_NE(p.app->frontScreen(), screen);
}

// The review in words: a player who stood on a roll is said to keep all five (the line follows as
// its own decision), the best play is given roll by roll with the dice really rolled, Tab reaches
// the details, the chart and the totals, and the verdict is said when the review comes to the front.
TEST(Review, SaysItsWordsWholeAndTabReachesEverything) {
    QStringList heard;
    Program p;
    QObject::connect(&Announcer::of(p.window), &Announcer::said, p.window,
                     [&](const QString& text) { heard.append(text); });
    p.startGameUntilMyTurn();
    p.game()->game().pressRollDice(); // the first turn: stand on the first roll
    p.settle();
    for (int d = 1; d <= kDice; ++d) p.game()->game().pressHold(d);
    p.playToTheEnd();
    p.settle();
    ChildScreen* scores = p.app->frontScreen();
    // The review judges the game beneath the high scores, and leaves the focus in the name box.
    auto* beneath = p.window->clientArea()->findChild<frmReview*>();
    ASSERT_NE(beneath, nullptr);
    for (int i = 0; i < 6000 && !beneath->judgedPlayer(); ++i) QTest::qWait(10);
    QTest::qWait(50);
    EXPECT_EQ(p.focus(), scores->findChild<QLineEdit*>("NameBox"));
    QTest::mouseClick(scores->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    p.settle();
    Announcer::of(p.window).flush();
    QTest::mouseClick(scores->findChild<QPushButton*>("ReturnButton"), Qt::LeftButton);
    p.settle();
    auto* screen = qobject_cast<frmReview*>(p.app->frontScreen());
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 6000 && !screen->judgedPlayer(); ++i) QTest::qWait(10);
    ASSERT_TRUE(screen->judgedPlayer());
    Announcer::of(p.window).flush();
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_TRUE(heard.back().startsWith("Game Review. Your play cost ")) << heard.back().toStdString();
    EXPECT_TRUE(heard.back().contains(" Final totals: you ")) << heard.back().toStdString();

    const QString stood = screen->details()->text();
    EXPECT_TRUE(stood.contains("Roll 1 (")) << stood.toStdString();
    EXPECT_TRUE(stood.contains(": you keep all five, ")) << stood.toStdString();
    EXPECT_FALSE(stood.contains("score ,")) << stood.toStdString();
    EXPECT_EQ(screen->turns()->horizontalHeaderItem(2)->text(), "Best with your dice");
    const coach::GameRecord& record = *p.game()->game().lastGame();
    for (int t = 1; t < 13; ++t) {
        // Three rolls: the best keep after each of the first two, with those very dice, and the line.
        const QString best = screen->turns()->item(t, 2)->text();
        EXPECT_EQ(best.count(" | "), 2) << best.toStdString();
        const coach::TurnAdvisor advisor(testTable(), coach::readColumn(record.user[t].before));
        const coach::Choice first = advisor.best(record.user[t].rolls[0], 1);
        const QString expected = std::count(first.hold.begin(), first.hold.end(), true) == kDice
                                     ? QStringLiteral("stand: ")
                                     : QString::fromStdString(coach::keptFaces(record.user[t].rolls[0], first.hold));
        EXPECT_TRUE(best.startsWith(expected.isEmpty() ? "none" : expected)) << best.toStdString();
    }
    // Tab: the turns, the details, the chart (its points one by one with the arrow keys), the totals.
    EXPECT_EQ(p.focus(), screen->focusTarget());
    p.key(Qt::Key_Tab);
    EXPECT_EQ(p.focus(), screen->turns());
    p.key(Qt::Key_Tab);
    EXPECT_EQ(p.focus(), screen->details());
    p.key(Qt::Key_Tab);
    EXPECT_EQ(p.focus(), screen->chart());
    p.key(Qt::Key_Right);
    Announcer::of(p.window).flush();
    EXPECT_EQ(heard.back(), screen->chart()->pointText(0) + ".");
    p.key(Qt::Key_Tab);
    EXPECT_EQ(p.focus(), screen->totals());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(screen->totals())->text(QAccessible::Name),
              screen->totals()->text());
}

TEST(Review, KeepsItsColoursUnderADarkDesktop) {
    Program p;
    p.startGameUntilMyTurn();
    p.playToTheEnd();
    p.settle();
    p.action("mnuReview")->trigger();
    p.settle();
    auto* screen = qobject_cast<frmReview*>(p.app->frontScreen());
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 6000 && !screen->judgedPlayer(); ++i) QTest::qWait(10);
    const QImage before = screen->grab().toImage();
    const QPalette normal = QApplication::palette();
    QPalette dark(QColor(220, 220, 220), QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const QImage after = screen->grab().toImage();
    QApplication::setPalette(normal);
    QApplication::processEvents();
    EXPECT_TRUE(before == after);
}
