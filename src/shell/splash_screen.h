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

signals:
    void instructionsRequested();
    void playRequested();
    void scoresRequested();
    void exitRequested();

private:
    Sound& m_sound;
    QFrame* fraMainFrame;
    QLabel* picLogo;
    QLabel* lblCompanyProduct;
    QLabel* lblWarning;
    QLabel* lblProductName;
    QPushButton* m_play;
};

} // namespace quintabble
