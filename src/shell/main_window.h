#pragma once
// frmMain: the program's frame and its menu. Its client area has the fixed size the screens need
// (whatever the window manager's frame and the menu's font), and the window tells the desktop so:
// its smallest and largest sizes are that size, so no window manager offers to resize or maximise
// it. It loads its position from the settings store (or centres itself) and saves it on closing,
// where the window system lets a window know its position. Its menu commands, a change that moves the child
// screens and its closing go to the application (shell/application.h), which owns the screens.

#include "platform/platform.h"

#include <QMainWindow>

#include <functional>

class QAction;

namespace quintabble {

// What the window can know of its place on the desktop.
struct WindowPlacing {
    // False where the window system never tells a window where it is (Wayland): no position is
    // loaded or saved there, and the compositor places the window.
    bool positionKnown = true;
    // The whole-window scale the program runs at, of its own choice (the Options screen's size).
    // Positions are kept in the desktop's own units, so a new size keeps the window's corner.
    double scale = 1.0;
};

class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    frmMain(SettingsStore& settings, std::function<WorkArea()> workArea, WindowPlacing placing = {},
            QWidget* parent = nullptr);

    // The outer size of the window as the default position centres it, in twips. The size kept
    // is the client area's: the menu bar above a full-size screen; the frame adds what it adds.
    static constexpr int kOuterWidth = 9600;
    static constexpr int kOuterHeight = 6775;
    QSize normalSize() const;

    // Left and Top (twips) as the window loaded.
    double MainLeftPos() const { return m_mainLeftPos; }
    double MainTopPos() const { return m_mainTopPos; }

    // The child screens' parent.
    QWidget* clientArea() const { return m_client; }

    // Keeps the normal state's position in the settings store (a minimised or maximised window
    // keeps the old one, and so does a window that cannot know its position).
    void savePosition();

    // The coach's items: "Hint" while the game screen in front waits for the player, "Game
    // Review" once a game has ended.
    void enableCoachItems(bool hint, bool review);

signals:
    // The menu's commands.
    void newGameChosen();
    void scoresChosen();
    void statisticsChosen();
    void optionsChosen();
    void exitChosen();
    void hintChosen();
    void reviewChosen();
    void instructionsChosen();
    void supportChosen();
    void aboutChosen();
    // The window was resized or changed its state: the child screens go to their places again.
    void placesChanged();
    // The window has closed (once), its position saved.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenu();
    void loadPosition();
    // Where a window of `outer` size at `topLeft` lies wholly inside the available screen area.
    QPoint insideScreen(QPoint topLeft, QSize outer) const;
    // The fixed size again (the menu's font may have changed), and a size the window was given
    // all the same undone.
    void snapBack();
    // Once the window manager has framed the window: frame and all inside the screen.
    void checkFramedPosition();

    SettingsStore& m_settings;
    std::function<WorkArea()> m_workArea;
    WindowPlacing m_placing;
    double m_mainLeftPos = 0;
    double m_mainTopPos = 0;
    bool m_closed = false;
    // A saved position is checked again once the window manager has framed the window.
    bool m_checkFramedPosition = false;
    QWidget* m_client = nullptr;
    QAction* m_hintItem = nullptr;
    QAction* m_reviewItem = nullptr;
};

} // namespace quintabble
