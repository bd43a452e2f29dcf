#pragma once
// A screen that lives inside the main window's client area: the title screen, the game, the
// high scores, the instructions, the options, the About box and the support screen. The main
// window creates it, places it by its placement rule (home position, or the main window's saved
// origin while maximised), shows it on top and gives it the focus; it re-places every open
// screen whenever the main window is resized. A screen closes itself with closeScreen().
//
// Only the screen in front takes input. A screen with a full-size screen above it is hidden; one
// that only the About box covers stays in sight but is disabled. When the front screen closes,
// the screen that comes to the front puts the focus where its own state says (focusTarget()).

#include <QWidget>

namespace quintabble {

enum class Placement {
    Home,     // 0, 0 — every full-size screen (9480 x 6090 twips)
    AboutBox, // 2265, 1680 twips from the home corner
};

// How much of a screen the screens above it cover.
enum class Cover { None, Part, Whole };

class ChildScreen : public QWidget {
    Q_OBJECT
public:
    explicit ChildScreen(QWidget* parent, Placement placement = Placement::Home);
    Placement placement() const { return m_placement; }

    // Called once by the main window after placing and showing the screen: set the focus, play
    // an opening sound, start work that needs the screen visible.
    virtual void opened() {}

    // The control that the screen's present state gives the keyboard focus when the screen is
    // (again) the one in front; none means the screen itself, where keys do nothing.
    virtual QWidget* focusTarget() const { return nullptr; }
    // Gives the focus to focusTarget(), or to the screen itself when that control is not shown.
    void takeFocus();

    // Closes and deletes the screen; the screen beneath is seen again.
    void closeScreen();
    bool isClosing() const { return m_closing; }

    Cover cover() const { return m_cover; }
    bool inFront() const { return m_cover == Cover::None; }
    void setCover(Cover cover);

    // Puts the open screens of a client area in order, from the top: the one in front shown and
    // enabled, the ones under a full-size screen hidden, one under the About box alone disabled.
    // Returns the screen in front, or none.
    static ChildScreen* restack(QWidget* clientArea);

signals:
    void closing();

private:
    Placement m_placement;
    Cover m_cover = Cover::None;
    bool m_closing = false;
};

} // namespace quintabble
