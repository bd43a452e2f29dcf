#pragma once
// frmMain: the program's frame. Its menu opens the child screens, it places them (home, or the
// saved origin while maximised, the About box at its own offset), keeps only the screen in front
// open to input, keeps its client area at the fixed size the screens need (whatever the window
// manager's frame), remembers its position in the settings store, asks before dropping a running
// game, and ends the program with the closing sound.

#include "game/coach_table.h"
#include "game/game_screen.h"
#include "highscores/scores_screen.h"
#include "platform/child_screen.h"
#include "platform/platform.h"
#include "platform/qt_clock.h"
#include "platform/random_source.h"
#include "platform/sound.h"
#include "shell/about_box.h"
#include "shell/help_screen.h"
#include "shell/options_screen.h"
#include "shell/review_screen.h"
#include "shell/splash_screen.h"
#include "shell/support_screen.h"

#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>

class QAction;

namespace quintabble {

// Everything the main window needs from the platform; tests pass doubles.
struct ShellServices {
    SettingsStore& settings;
    Questions& questions;
    DateSource& date;
    DesktopLauncher& launcher;
    Sound& sound;
    std::function<WorkArea()> workArea;
    // Where the high-score file lives; by default the program directory's file (or the user's
    // own copy when that folder cannot be written).
    std::function<ScoreFileLocation()> scoreFile = {};
    // The clock the game and the high-score entry run on; by default the program's own precise
    // timers. Tests pass a virtual clock and bring the screens up to date themselves.
    Clock* clock = nullptr;
    // The coach's strategy table file; by default "Quintabble/strategy.table" in the user's
    // cache folder.
    std::filesystem::path coachTable = {};
};

class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(ShellServices services, QWidget* parent = nullptr);
    ~frmMain() override;

    // The outer size of the window as the default position centres it, in twips. The size kept
    // is the client area's: the menu bar above a full-size screen; the frame adds what it adds.
    static constexpr int kOuterWidth = 9600;
    static constexpr int kOuterHeight = 6775;
    QSize normalSize() const;

    // Left and Top (twips) as the window loaded; child screens go there while it is maximised.
    double MainLeftPos() const { return m_mainLeftPos; }
    double MainTopPos() const { return m_mainTopPos; }

    // Open (create, place, show on top, focus) or bring to the front.
    frmGame* openGame();
    ChildScreen* openScores();
    ChildScreen* openOptions();
    ChildScreen* openInstructions();
    ChildScreen* openSupport();
    ChildScreen* openAbout();
    ChildScreen* openTitle();
    // The last finished game judged against the best play; none before a game has ended.
    ChildScreen* openReview();

    // Menu commands.
    void mnuNewGame_Click();
    void mnuExit_Click();
    // The coach's hint on the game screen, while the player's turn waits for the player.
    void mnuHint_Click();

    // The desktop session is ending: a total waiting for its name is entered as "Return" would
    // enter it, and the window position is saved, as closing the window would do.
    void keepBeforeSessionEnds();

    bool gameInProgress() const;
    frmGame* gameScreen() const { return m_game; }
    QWidget* clientArea() const { return m_client; }
    ProgramState& program() { return m_program; }
    Clock& clock() { return m_services.clock ? *m_services.clock : m_clock; }

    // Where a child screen goes now, in client-area pixels.
    QPoint placeFor(const ChildScreen* screen) const;
    // Re-applies the placement rule to every open child screen.
    void placeChildren();
    // The child screen in front, the only one that takes input.
    ChildScreen* frontScreen() const { return m_front; }

    // After closing: how long the process stays for the closing sound (ms). Tests set 0.
    int closingSoundMs = 900;

signals:
    void programEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenu();
    void loadPosition();
    void savePosition();
    // Where a window of `outer` size at `topLeft` lies wholly inside the available screen area.
    QPoint insideScreen(QPoint topLeft, QSize outer) const;
    void snapBack();
    template <class Screen, class... Args> Screen* open(QPointer<Screen>& slot, Args&&... args);
    void showScreen(ChildScreen* screen);
    void bringToFront(ChildScreen* screen);
    // Only the screen in front takes input; a screen that comes to the front takes the focus.
    void restackScreens();
    // The strategy table the hint and the review ask, made when first needed.
    CoachTable& coach();
    // "Hint" while the game screen is in front and waits for the player; "Game Review" once a
    // game has ended.
    void updateCoachItems();

    ShellServices m_services;
    QtClock m_clock;
    SeededRandom m_random;
    ProgramState m_program;
    double m_mainLeftPos = 0;
    double m_mainTopPos = 0;
    bool m_ending = false;
    // A saved position is checked again once the window manager has framed the window.
    bool m_checkFramedPosition = false;
    QPointer<ChildScreen> m_front;

    QWidget* m_client = nullptr;
    QPointer<frmGame> m_game;
    QPointer<frmScores> m_scores;
    QPointer<frmOptions> m_options;
    QPointer<frmHelp> m_instructions;
    QPointer<frmSupport> m_support;
    QPointer<frmAbout> m_about;
    QPointer<frmSplash> m_title;
    QPointer<frmReview> m_review;
    std::unique_ptr<CoachTable> m_coach;
    QAction* m_hintItem = nullptr;
    QAction* m_reviewItem = nullptr;
};

} // namespace quintabble
