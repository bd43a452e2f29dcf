#pragma once
// A screen that lives inside the main window's client area: the title screen, the game, the
// high scores, the instructions, the options, the About box and the support screen. The main
// window creates it, places it by its placement rule (home position, or the main window's saved
// origin while maximised), shows it on top and gives it the focus; it re-places every open
// screen whenever the main window is resized. A screen closes itself with closeScreen().

#include <QWidget>

namespace quintabble {

enum class Placement {
    Home,     // 0, 0 — every full-size screen (9480 x 6090 twips)
    AboutBox, // 2265, 1680 twips from the home corner
};

class ChildScreen : public QWidget {
    Q_OBJECT
public:
    explicit ChildScreen(QWidget* parent, Placement placement = Placement::Home);
    Placement placement() const { return m_placement; }

    // Called once by the main window after placing and showing the screen: set the focus, play
    // an opening sound, start work that needs the screen visible.
    virtual void opened() {}

    // Closes and deletes the screen; the screen beneath is seen again.
    void closeScreen();

signals:
    void closing();

private:
    Placement m_placement;
};

} // namespace quintabble
