#pragma once
// The title screen: the logo, the company and product names and the four buttons that lead into
// the program. The main window opens it once, at start-up, and acts on its requests; "Play Game"
// closes the title screen before it asks for the game.

#include "platform/qt/child_screen.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quintabble {

class Sound;

class frmSplash final : public ChildScreen {
    Q_OBJECT
public:
    frmSplash(QWidget* parent, Sound& sound);

    // Plays "Title" and puts the focus on "Play Game", so that Enter or the space bar starts it.
    void opened() override;
    QWidget* focusTarget() const override;

    // A game left last time is kept: `summary` says where it stood, and two buttons offer to
    // continue it or leave it. "Continue Game" then takes the focus.
    void offerKeptGame(const QString& summary);
    // The offer is gone (left, or a new game started): the focus goes back to "Play Game".
    void withdrawKeptGame();
    // A line about the kept game that asks nothing (one that could not be continued, another copy
    // running).
    void showNotice(const QString& text);
    QString notice() const;

signals:
    void instructionsRequested();
    void playRequested();
    void scoresRequested();
    void exitRequested();
    void continueRequested();
    void leaveRequested();

private:
    Sound& m_sound;
    QFrame* fraMainFrame;
    QLabel* picLogo;
    QLabel* lblCompanyProduct;
    // The word "presents" between the maker and the product name (its name is the one the
    // game's description gives this label).
    QLabel* lblWarning;
    QLabel* lblProductName;
    QPushButton* m_play;
    QLabel* m_notice = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_leave = nullptr;
};

} // namespace quintabble
