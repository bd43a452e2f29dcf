#pragma once
// The game screen's widgets as a test reaches them: by their object names, as a player's tools
// (a screen reader, a test robot) find them, not through accessors of the screen.

#include "game/qt/game_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace quintabble {

template <class W> W* gameWidget(const frmGame* screen, const QString& name) {
    W* widget = screen->findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << "no widget " << name.toStdString() << " on the game screen";
    return widget;
}

// Die d (1..5), its "HELD" label and its hold button.
inline QLabel* diceWidget(const frmGame* s, int d) { return gameWidget<QLabel>(s, QString("Dice%1").arg(d)); }
inline QLabel* heldWidget(const frmGame* s, int d) { return gameWidget<QLabel>(s, QString("Held%1").arg(d)); }
inline QPushButton* holdButton(const frmGame* s, int d) { return gameWidget<QPushButton>(s, QString("Hold%1").arg(d)); }
// The line button, the arrow and the two score cells of scorecard row r.
inline QRadioButton* choiceButton(const frmGame* s, int r) {
    return s->findChild<QRadioButton*>(QString("Choice%1").arg(r)); // rows without a button: null
}
inline QLabel* arrowWidget(const frmGame* s, int r) { return gameWidget<QLabel>(s, QString("Arrow%1").arg(r)); }
inline QLabel* userCell(const frmGame* s, int r) { return gameWidget<QLabel>(s, QString("UserScore%1").arg(r)); }
inline QLabel* pcCell(const frmGame* s, int r) { return gameWidget<QLabel>(s, QString("PCScore%1").arg(r)); }
// Message line i (1..4).
inline QLabel* messageWidget(const frmGame* s, int i) { return gameWidget<QLabel>(s, QString("Message%1").arg(i)); }
inline QPushButton* rollDiceButton(const frmGame* s) { return gameWidget<QPushButton>(s, "RollDice"); }
inline QPushButton* newGameButton(const frmGame* s) { return gameWidget<QPushButton>(s, "NewGame"); }
inline QLabel* cupWidget(const frmGame* s) { return gameWidget<QLabel>(s, "Cup"); }
inline QWidget* diceGroup(const frmGame* s) { return gameWidget<QWidget>(s, "DiceGroup"); }
// The coach's hint: the marks over die d and over a line, and the note beneath the scorecard.
inline QWidget* dieMark(const frmGame* s, int d) { return gameWidget<QWidget>(s, QString("HintDie%1").arg(d)); }
inline QWidget* lineMark(const frmGame* s) { return gameWidget<QWidget>(s, "HintLine"); }
inline QLabel* hintNote(const frmGame* s) { return gameWidget<QLabel>(s, "HintNote"); }

} // namespace quintabble
