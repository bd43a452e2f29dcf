// The whole program from the keyboard and through a screen reader's eyes, offscreen: only the
// screen in front takes input, the focus after a screen closes goes where the state beneath puts
// it, the menus answer their keys, a whole turn is played by keys alone, every control says what
// it is, and a dark desktop palette changes nothing inside the screens.

#include "game_screen_widgets.h"
#include "program_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quintabble;

namespace {

// The program, with the steps of a game by keys alone.
struct Program : test::Program {
    // From the title screen to a game waiting for the user's first roll, by keys alone.
    void playUntilMyFirstRoll() {
        key(Qt::Key_Space); // "Play Game"
        ASSERT_EQ(focus(), newGameButton(game()));
        key(Qt::Key_Space); // "NEW GAME"
        while (m().FirstPlayer == Side::None) {
            ASSERT_EQ(focus(), rollDiceButton(game()));
            key(Qt::Key_Space); // the roll-off
        }
        ASSERT_EQ(m().Player, Side::Me);
        ASSERT_EQ(m().RollCount, 1);
    }
    // The high-score screen entering a result of 250 to 180: the name prompt's box.
    QLineEdit* namePrompt() {
        app->program().UserFinal = "250";
        app->program().PCFinal = "180";
        app->openScores();
        settle();
        return front()->findChild<QLineEdit*>("NameBox");
    }
    void rollBy(Qt::Key k) {
        const int count = m().RollCount;
        key(k);
        ASSERT_TRUE(m().RollCount > count || m().SelectedLine == 0);
    }
};

bool inside(const QWidget* widget, const QWidget* screen) { return widget && screen && screen->isAncestorOf(widget); }

} // namespace

// Game state x screen opened over it from the menu: after the screen closes, the focus is where the
// state puts it, and Space does what that state expects.
TEST(OnlyTheScreenInFront, FocusAfterAScreenClosesFollowsTheStateBeneath) {
    enum class State { Title, BetweenGames, BeforeSecondRoll, ChoosingALine };
    const char* const overlays[] = {"mnuScores", "mnuOptions", "mnuInstr", "Support", "mnuAbout"};
    for (const State state : {State::Title, State::BetweenGames, State::BeforeSecondRoll, State::ChoosingALine}) {
        for (const char* overlay : overlays) {
            SCOPED_TRACE(std::string(overlay) + " over state " + std::to_string(static_cast<int>(state)));
            Program p;
            if (state != State::Title) {
                if (state == State::BetweenGames) {
                    p.key(Qt::Key_Space);
                } else {
                    p.playUntilMyFirstRoll();
                    p.key(Qt::Key_Space); // first roll
                    if (state == State::ChoosingALine) {
                        for (int d = 1; d <= kDice; ++d) p.key(Qt::Key(Qt::Key_0 + d)); // hold all five
                        p.key(Qt::Key_Space); // and roll: straight to the line choice
                    }
                }
            }
            // Open the screen from the menu, then close it with its own button (Escape or a click).
            p.action(overlay)->trigger();
            p.settle();
            ChildScreen* over = p.front();
            ASSERT_NE(over, nullptr);
            EXPECT_TRUE(inside(p.focus(), over)) << "the new screen has the focus";
            auto* closeButton = over->focusTarget();
            ASSERT_NE(closeButton, nullptr);
            QTest::mouseClick(closeButton, Qt::LeftButton);
            p.settle();

            switch (state) {
            case State::Title: {
                EXPECT_EQ(p.focus()->objectName(), "cmdPlay");
                p.key(Qt::Key_Space);
                ASSERT_NE(p.game(), nullptr);
                EXPECT_EQ(p.front(), p.game());
                break;
            }
            case State::BetweenGames:
                EXPECT_EQ(p.focus(), newGameButton(p.game()));
                p.key(Qt::Key_Space);
                EXPECT_TRUE(p.game()->game().inProgress());
                break;
            case State::BeforeSecondRoll:
                EXPECT_EQ(p.focus(), rollDiceButton(p.game()));
                p.key(Qt::Key_Space);
                EXPECT_EQ(p.m().Message[1], "YOUR SECOND DICE ROLL") << "rolled, held nothing";
                for (int d = 1; d <= kDice; ++d) EXPECT_FALSE(p.m().Held[d]);
                break;
            case State::ChoosingALine:
                EXPECT_EQ(p.focus(), choiceButton(p.game(), 1)) << "the line group, at its first open line";
                p.key(Qt::Key_Space);
                EXPECT_EQ(p.m().SelectedLine, 1);
                p.key(Qt::Key_Return);
                EXPECT_TRUE(p.m().SelectionConfirmed);
                EXPECT_FALSE(p.m().card.UserScore[1].empty());
                break;
            }
        }
    }
}

TEST(OnlyTheScreenInFront, TabNeverReachesACoveredScreen) {
    Program p;
    p.key(Qt::Key_Space); // the game screen, "NEW GAME"
    for (const char* overlay : {"mnuScores", "mnuOptions", "mnuInstr", "Support", "mnuAbout"}) {
        SCOPED_TRACE(overlay);
        p.action(overlay)->trigger();
        p.settle();
        ChildScreen* over = p.front();
        for (int i = 0; i < 40; ++i) {
            p.key(i % 3 ? Qt::Key_Tab : Qt::Key_Backtab);
            ASSERT_TRUE(inside(p.focus(), over)) << "Tab reached " << p.focus()->objectName().toStdString();
        }
        EXPECT_TRUE(p.game()->isHidden() || !p.game()->isEnabled()) << "the covered game takes no input";
        EXPECT_TRUE(over->placement() == Placement::AboutBox ? p.game()->isVisible() : p.game()->isHidden())
            << "the About box leaves the screen beneath in sight";
        QTest::mouseClick(over->focusTarget(), Qt::LeftButton);
        p.settle();
        EXPECT_EQ(p.focus(), newGameButton(p.game()));
        EXPECT_TRUE(p.game()->isVisible() && p.game()->isEnabled());
    }
}

TEST(OnlyTheScreenInFront, AGameRunningBehindNeverTakesTheFocus) {
    Program p;
    p.playUntilMyFirstRoll();
    // Roll, and open the instructions (F1) while the dice are still in the cup.
    QTest::keyClick(p.focus(), Qt::Key_Space);
    EXPECT_FALSE(p.m().RollDice.visible);
    QTest::keyClick(p.focus(), Qt::Key_F1);
    QApplication::processEvents();
    ChildScreen* instructions = p.front();
    ASSERT_EQ(instructions->objectName(), "frmHelp");
    p.settle(); // the roll ends behind the instructions and asks for "Roll Dice" again
    EXPECT_EQ(p.m().RollCount, 2);
    EXPECT_TRUE(inside(p.focus(), instructions)) << "the game behind took the focus";
    p.key(Qt::Key_Space); // "Return" on the instructions
    EXPECT_EQ(p.focus(), rollDiceButton(p.game()));
}

// A whole turn by keys alone: rolls with Space, holds with 1 to 5, the line with the arrow keys,
// and the confirmation with Return.
TEST(Keyboard, AWholeTurnByKeysAlone) {
    Program p;
    p.playUntilMyFirstRoll();
    p.key(Qt::Key_Space);
    ASSERT_EQ(p.m().RollCount, 2);
    p.key(Qt::Key_2);
    p.key(Qt::Key_4);
    EXPECT_TRUE(p.m().Held[2] && p.m().Held[4]);
    EXPECT_EQ(p.focus(), rollDiceButton(p.game())) << "the next key rolls";
    p.key(Qt::Key_4);
    EXPECT_FALSE(p.m().Held[4]);
    EXPECT_EQ(holdButton(p.game(), 2)->text(), "CANCEL");
    const int frame2 = p.m().DiceFrame[2];
    p.key(Qt::Key_Return);
    EXPECT_EQ(p.m().DiceFrame[2], frame2) << "a held die keeps its face";
    p.key(Qt::Key_Space); // the third roll: the line choice follows
    ASSERT_EQ(p.m().Message[3], "CLICK BUTTON BESIDE SELECTED SCORE LINE");
    EXPECT_EQ(p.focus(), choiceButton(p.game(), 1));
    p.key(Qt::Key_Return);
    EXPECT_FALSE(p.m().SelectionConfirmed) << "no line chosen yet";

    p.key(Qt::Key_Down);
    EXPECT_EQ(p.m().SelectedLine, 2) << "an arrow chooses, and previews";
    EXPECT_FALSE(p.m().card.UserScore[2].empty());
    p.key(Qt::Key_Up);
    p.key(Qt::Key_Up); // from the first line round to the last
    EXPECT_EQ(p.m().SelectedLine, 16);
    EXPECT_EQ(p.focus(), choiceButton(p.game(), 16));
    EXPECT_TRUE(p.m().card.UserScore[2].empty()) << "the earlier preview is gone";
    p.key(Qt::Key_Tab);
    EXPECT_EQ(p.focus(), rollDiceButton(p.game())) << "the group is one Tab stop";
    p.key(Qt::Key_Backtab);
    EXPECT_EQ(p.focus(), choiceButton(p.game(), 16)) << "back to the chosen line";
    long sum = 0;
    for (int d = 1; d <= kDice; ++d) sum += p.m().DiceValue[d];
    p.key(Qt::Key_Return);
    EXPECT_EQ(p.m().card.UserScore[Row::Chance], std::to_string(sum));
    // The computer's turn has run; the next turn's "Roll Dice" has the focus.
    EXPECT_EQ(p.m().Round, 2);
    EXPECT_EQ(p.focus(), rollDiceButton(p.game()));
    p.key(Qt::Key_Space);
    p.key(Qt::Key_Space);
    p.key(Qt::Key_Space);
    EXPECT_EQ(p.focus(), choiceButton(p.game(), 1));
    for (int i = 0; i < 11; ++i) p.key(Qt::Key_Down);
    EXPECT_EQ(p.m().SelectedLine, 15);
    p.key(Qt::Key_Down);
    EXPECT_EQ(p.m().SelectedLine, 1) << "a scored line is no longer offered";
}

TEST(Keyboard, MenusHaveAccessKeysAndTheDesktopsShortcuts) {
    Program p;
    for (const char* menuName : {"mnuGame", "mnuHelp"}) {
        auto* menu = p.window->findChild<QMenu*>(menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->title().contains('&'));
        QList<QChar> keys;
        for (QAction* item : menu->actions()) {
            const QString text = item->text();
            const auto at = text.indexOf('&');
            ASSERT_GE(at, 0) << text.toStdString();
            EXPECT_FALSE(keys.contains(text[at + 1].toLower())) << "access key used twice: " << text.toStdString();
            keys.append(text[at + 1].toLower());
        }
    }
    // The desktop's own keys for these (Ctrl+N, Ctrl+Q and F1 on X11; this platform may know fewer).
    const std::pair<const char*, QKeySequence::StandardKey> standard[] = {
        {"mnuNewGame", QKeySequence::New}, {"mnuExit", QKeySequence::Quit}, {"mnuInstr", QKeySequence::HelpContents}};
    for (const auto& [item, keys] : standard) EXPECT_EQ(p.action(item)->shortcuts(), QKeySequence::keyBindings(keys));
    const auto press = [&](QKeySequence::StandardKey keys) {
        for (const QKeySequence& sequence : QKeySequence::keyBindings(keys)) {
            QTest::keySequence(p.focus(), sequence);
            p.settle();
            return true;
        }
        return false;
    };

    // F10 opens the first menu.
    p.key(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), p.window->findChild<QMenu*>("mnuGame"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QApplication::processEvents();

    // The shortcut runs the item: no question with no game, the question while one runs.
    ASSERT_TRUE(press(QKeySequence::New));
    ASSERT_NE(p.game(), nullptr);
    EXPECT_TRUE(p.game()->game().inProgress());
    EXPECT_TRUE(p.questions.asked.empty());
    p.questions.answer = false;
    ASSERT_TRUE(press(QKeySequence::New));
    ASSERT_EQ(p.questions.asked.size(), 1u);
    EXPECT_EQ(p.questions.asked[0].second, "Are you sure you want to start a new game ?");
    if (press(QKeySequence::Quit)) {
        ASSERT_EQ(p.questions.asked.size(), 2u);
        EXPECT_EQ(p.questions.asked[1].second, "Are you sure you want to leave Quintabble  ?");
        EXPECT_TRUE(p.window->isVisible());
    }
    ASSERT_TRUE(press(QKeySequence::HelpContents));
    EXPECT_EQ(p.front()->objectName(), "frmHelp");
}

namespace {

// Every control of a window that a screen reader meets: its accessible interfaces, depth first.
void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!node) return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), visit);
}

QString name(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}
QAccessible::Role role(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

// What a screen reader can reach in the window now: every shown button, radio button and picture
// has a name, and no two shown buttons share one. Returns the shown line buttons' names.
QStringList checkShownControls(QWidget* window) {
    QStringList buttons, lines;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        if (face->state().invisible || face->state().offscreen) return;
        const QString text = face->text(QAccessible::Name);
        const QString what = face->object() ? face->object()->objectName() : QStringLiteral("?");
        switch (face->role()) {
        case QAccessible::PushButton:
            EXPECT_FALSE(text.isEmpty()) << what.toStdString();
            EXPECT_FALSE(buttons.contains(text)) << "two buttons named " << text.toStdString();
            buttons.append(text);
            break;
        case QAccessible::RadioButton:
            EXPECT_FALSE(text.isEmpty()) << what.toStdString();
            if (what.startsWith("Choice")) lines.append(text);
            break;
        case QAccessible::Graphic: EXPECT_FALSE(text.isEmpty()) << what.toStdString(); break;
        case QAccessible::CheckBox: ADD_FAILURE() << what.toStdString() << " is a check box"; break;
        default: break;
        }
    });
    return lines;
}

const char* const kWords[] = {"", "one", "two", "three", "four", "five", "six"};

} // namespace

TEST(ScreenReader, TheGameSaysWhatItShows) {
    Program p;
    p.playUntilMyFirstRoll();
    p.key(Qt::Key_Space);
    p.key(Qt::Key_3);
    checkShownControls(p.window); // the first chance to hold dice
    frmGame* g = p.game();
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_EQ(role(diceWidget(g, d)), QAccessible::Graphic);
        const QString expected =
            QStringLiteral("Die %1: %2%3").arg(d).arg(kWords[p.m().DiceValue[d]]).arg(d == 3 ? ", held" : "");
        EXPECT_EQ(name(diceWidget(g, d)), expected);
        EXPECT_EQ(role(holdButton(g, d)), QAccessible::PushButton);
        EXPECT_EQ(name(holdButton(g, d)), d == 3 ? "Cancel hold of die 3" : QStringLiteral("Hold die %1").arg(d));
        EXPECT_EQ(holdButton(g, d)->text(), d == 3 ? "CANCEL" : "HOLD") << "the caption is unchanged";
    }
    p.key(Qt::Key_Space);
    p.key(Qt::Key_Space); // the line choice
    p.key(Qt::Key_Down);  // TWOS chosen: its preview is in the user's column
    const QStringList lines = checkShownControls(p.window);
    EXPECT_EQ(lines,
              QStringList({"ONES", "TWOS", "THREES", "FOURS", "FIVES", "SIXES", "THREE OF A KIND", "FOUR OF A KIND",
                           "FULL HOUSE", "LOW STRAIGHT", "HIGH STRAIGHT", "Quintabble", "CHANCE"}));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(choiceButton(g, 2))->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(choiceButton(g, 1))->state().checked);
    EXPECT_EQ(name(userCell(g, 2)), "YOU, TWOS: " + QString::fromStdString(p.m().card.UserScore[2]));
    EXPECT_EQ(name(userCell(g, 4)), "YOU, FOURS: empty");
    EXPECT_EQ(name(userCell(g, Row::GrandTotal)),
              "YOU, GRAND TOTAL: " + QString::fromStdString(p.m().card.UserScore[Row::GrandTotal]));
    EXPECT_TRUE(userCell(g, 2)->text().toStdString() == p.m().card.UserScore[2]) << "the cell shows the bare score";
    p.key(Qt::Key_Return);
    // The computer's turn has scored one line of its column.
    int named = 0;
    for (const int r : kScorableLines)
        if (!p.m().card.PCScore[r].empty()) {
            EXPECT_EQ(name(pcCell(g, r)),
                      QStringLiteral("PC, %1: %2")
                          .arg(QAccessible::queryAccessibleInterface(choiceButton(g, r))->text(QAccessible::Name),
                               QString::fromStdString(p.m().card.PCScore[r])));
            ++named;
        }
    EXPECT_GE(named, 1);
}

TEST(ScreenReader, EveryScreenNamesItsControls) {
    Program p;
    checkShownControls(p.window); // the title screen
    EXPECT_EQ(name(p.front()->findChild<QLabel*>("picLogo")), "Logo: five dice");
    for (const char* item : {"mnuScores", "mnuOptions", "mnuInstr", "Support", "mnuAbout"}) {
        SCOPED_TRACE(item);
        p.action(item)->trigger();
        p.settle();
        checkShownControls(p.window);
        QTest::mouseClick(p.front()->focusTarget(), Qt::LeftButton);
        p.settle();
    }
    p.action("mnuOptions")->trigger();
    p.settle();
    ASSERT_EQ(p.front()->objectName(), "frmOptions");
    QStringList options;
    for (QRadioButton* option : p.front()->findChildren<QRadioButton*>()) options << name(option);
    EXPECT_EQ(options, QStringList({"Sounds Off", "Sounds On", "Normal", "Fast", "Instant PC", "Window size 100 %",
                                    "Window size 125 %", "Window size 150 %", "Window size 200 %"}));
}

TEST(ScreenReader, HighScoreRowsReadAsNameDateScore) {
    Program p;
    auto* box = p.namePrompt();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(p.focus(), box);
    EXPECT_EQ(name(box), "You have a New High Score of 250. Type your name then click OK.") << "named by its prompt";
    QTest::keyClicks(box, "Fred");
    QTest::mouseClick(p.front()->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    p.settle();
    const auto cell = [&](const char* list, int i) {
        return name(p.front()->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(list).arg(i)));
    };
    EXPECT_EQ(cell("NameList", 0), "Entry 1: Fred");
    EXPECT_EQ(cell("DateList", 0), "date 15/12/2026");
    EXPECT_EQ(cell("ScoreList", 0), "score 250");
    EXPECT_EQ(cell("NameList", 1), "Entry 2: PC");
    EXPECT_EQ(cell("ScoreList", 1), "score 180");
    EXPECT_EQ(cell("NameList", 2), "Entry 3: empty");
    // In reading order: name, date, score, row after row.
    QStringList order;
    walk(QAccessible::queryAccessibleInterface(p.front()), [&](QAccessibleInterface* face) {
        const QString n = face->text(QAccessible::Name);
        if (n.startsWith("Entry 1:") || n.startsWith("Entry 2:") || n.startsWith("date ") || n.startsWith("score "))
            order.append(n);
    });
    EXPECT_EQ(order, QStringList({"Entry 1: Fred", "date 15/12/2026", "score 250", "Entry 2: PC", "date 15/12/2026",
                                  "score 180"}));
}

// A dark and a high-contrast desktop palette change nothing inside any screen.
TEST(AnyPalette, ScreensPaintTheirOwnColours) {
    QPalette dark;
    for (const auto& [role, colour] :
         std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{{QPalette::Window, QColor(45, 45, 45)},
                                                                       {QPalette::WindowText, QColor(220, 220, 220)},
                                                                       {QPalette::Base, QColor(30, 30, 30)},
                                                                       {QPalette::Text, QColor(230, 230, 230)},
                                                                       {QPalette::Button, QColor(60, 60, 60)},
                                                                       {QPalette::ButtonText, QColor(230, 230, 230)},
                                                                       {QPalette::Highlight, QColor(42, 130, 218)},
                                                                       {QPalette::Link, QColor(80, 160, 255)},
                                                                       {QPalette::Light, QColor(90, 90, 90)},
                                                                       {QPalette::Dark, QColor(20, 20, 20)},
                                                                       {QPalette::Mid, QColor(40, 40, 40)}})
        dark.setColor(role, colour);
    QPalette contrast(Qt::yellow, Qt::black); // yellow on black
    const QPalette normal = QApplication::palette();
    for (const QPalette& desktop : {dark, contrast}) {
        Program p;
        for (const char* item : {"", "mnuNewGame", "mnuScores", "mnuOptions", "mnuInstr", "Support", "mnuAbout"}) {
            SCOPED_TRACE(item);
            if (*item) p.action(item)->trigger();
            p.settle();
            QWidget* screen = p.front();
            const QImage before = screen->grab().toImage();
            QApplication::setPalette(desktop);
            QApplication::processEvents();
            const QImage after = screen->grab().toImage();
            QApplication::setPalette(normal);
            QApplication::processEvents();
            EXPECT_TRUE(before == after);
        }
    }
}

TEST(AnyPalette, TheScreenUnderTheAboutBoxLooksAsBefore) {
    // Disabled beneath the About box, the game keeps its colours and pictures (the style may draw
    // a disabled button's bevel a shade flatter).
    Program p;
    p.key(Qt::Key_Space); // the game screen
    const auto looks = [&] {
        std::vector<QImage> images{p.game()->grab(QRect(0, 0, 240, 406)).toImage()}; // the scorecard
        for (int d = 1; d <= kDice; ++d) images.push_back(diceWidget(p.game(), d)->grab().toImage());
        return images;
    };
    const auto before = looks();
    p.action("mnuAbout")->trigger();
    p.settle();
    EXPECT_FALSE(p.game()->isEnabled());
    EXPECT_TRUE(looks() == before);
}

// Enter presses the button that has the focus, on every screen, as Space does: each shown button
// of each screen in turn, the screen opened afresh for each.
TEST(Keyboard, EnterPressesTheFocusedButtonOnEveryScreen) {
    Program p;
    const auto press = [&](const char* item, QPushButton* button) {
        SCOPED_TRACE(std::string(item) + ": " + button->objectName().toStdString());
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(p.focus(), button);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 1);
        p.settle();
    };
    // The focus is drawn wherever the program puts it, not only once Tab has been pressed.
    EXPECT_TRUE(p.window->testAttribute(Qt::WA_KeyboardFocusChange));
    p.questions.answer = false; // "Clear Scores" asks, and clears nothing
    for (const char* item : {"title", "mnuScores", "mnuOptions", "mnuInstr", "Support", "mnuAbout", "mnuNewGame"}) {
        const auto open = [&] {
            if (std::string(item) != "title") p.action(item)->trigger();
            p.settle();
            return p.front();
        };
        QStringList names;
        for (QPushButton* b : open()->findChildren<QPushButton*>())
            if (b->isVisible() && b->focusPolicy() != Qt::NoFocus && b->objectName() != "cmdExit")
                names << b->objectName();
        ASSERT_FALSE(names.isEmpty()) << item;
        for (const QString& name : names) {
            ChildScreen* screen = open();
            auto* button = screen->findChild<QPushButton*>(name);
            if (!button || !button->isVisible()) continue; // the game has moved on
            press(item, button);
        }
    }
}

// The high-score prompt: Enter on a focused "OK" enters the name; Enter in the name box does not
// (the box keeps its rule that "OK" is not its default button).
TEST(Keyboard, EnterOnTheNamePromptsOkEntersTheName) {
    Program p;
    auto* box = p.namePrompt();
    ASSERT_EQ(p.focus(), box);
    QTest::keyClicks(box, "Fred");
    p.key(Qt::Key_Return);
    EXPECT_TRUE(box->isVisible()) << "Enter in the box presses nothing";
    p.key(Qt::Key_Tab);
    ASSERT_EQ(p.focus()->objectName(), "OKButton");
    p.key(Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(p.front()->findChild<QLabel*>("NameList(0)")->text(), "Fred");
    EXPECT_EQ(p.focus()->objectName(), "ReturnButton");
    p.key(Qt::Key_Return);
    EXPECT_NE(p.front()->objectName(), "frmScores") << "Enter on Return closes the high scores";
}

// A name wider than its column is cut at its end with "…"; the whole name is the tooltip and what a
// screen reader reads.
TEST(HighScores, ALongNameIsCutAtItsEndAndKeptWholeForTheReaderAndTheTooltip) {
    Program p;
    auto* box = p.namePrompt();
    QTest::keyClicks(box, "Christopher Johnson-Smythe");
    QTest::mouseClick(p.front()->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    p.settle();
    auto* cell = p.front()->findChild<QLabel*>("NameList(0)");
    const QString shown = cell->text();
    EXPECT_TRUE(shown.startsWith("Christopher")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(cell->fontMetrics().horizontalAdvance(shown), cell->width());
    EXPECT_EQ(cell->toolTip(), "Christopher Johnson-Smythe");
    EXPECT_EQ(name(cell), "Entry 1: Christopher Johnson-Smythe");
    auto* pc = p.front()->findChild<QLabel*>("NameList(1)");
    EXPECT_EQ(pc->text(), "PC");
    EXPECT_EQ(pc->toolTip(), "") << "a name that fits has no tooltip";
}
