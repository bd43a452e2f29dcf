#pragma once
// The program while it runs: made in main() (or by a test), it owns the clock, the random source,
// the program state shared by the game and the high-score screen, the main window, and the child
// screens inside it. It opens each screen (once; a second opening brings it to the front), places
// it by its placement rule, keeps only the screen in front open to input, asks before a menu
// command drops a running game, and on closing enters what waits, abandons the game and ends the
// program after the closing sound. The window itself (frmMain) is the frame and its menu.

#include "coach/qt/coach_table.h"
#include "coach/qt/review_screen.h"
#include "game/kept_game.h"
#include "game/qt/game_screen.h"
#include "highscores/qt/score_file_location.h"
#include "highscores/qt/scores_screen.h"
#include "history/history_file.h"
#include "history/qt/statistics_screen.h"
#include "platform/platform.h"
#include "platform/program_state.h"
#include "platform/qt/child_screen.h"
#include "platform/qt/qt_clock.h"
#include "platform/random_source.h"
#include "platform/sound.h"
#include "shell/about_box.h"
#include "shell/help_screen.h"
#include "shell/main_window.h"
#include "shell/options_screen.h"
#include "shell/splash_screen.h"
#include "shell/support_screen.h"

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>

namespace quintabble {

// Everything the program needs from the platform; tests pass doubles.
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
    // The history of finished games; by default "Quintabble/history.sqlite" in the user's data
    // folder. Opened when a game ends or the Statistics screen opens, never at start-up.
    std::filesystem::path historyFile = {};
    // Whether the window can know its position, and the whole-window scale it runs at.
    WindowPlacing placing = {};
    // Where the game in progress is kept, so that it survives closing and crashes; empty keeps no
    // game (the tests that do not test it).
    std::filesystem::path keptGameFolder = {};
};

class Application final : public QObject {
    Q_OBJECT
public:
    explicit Application(ShellServices services);
    ~Application() override;

    frmMain& window() { return m_window; }
    const frmMain& window() const { return m_window; }
    ProgramState& program() { return m_program; }
    Clock& clock() { return m_services.clock ? *m_services.clock : m_clock; }

    // Open (create, place, show on top, focus) or bring to the front.
    frmGame* openGame();
    ChildScreen* openScores();
    ChildScreen* openOptions();
    ChildScreen* openInstructions();
    ChildScreen* openSupport();
    ChildScreen* openAbout();
    ChildScreen* openTitle();
    // The kept game that the title screen offers: continued on the game screen, or left (and no
    // longer kept).
    frmGame* continueKeptGame();
    void leaveKeptGame();
    // The kept game found at start-up, while it is offered.
    const std::optional<GameState>& keptGame() const { return m_keptGame; }
    // What the title screen says of the kept game, if anything ("" for nothing).
    QString keptGameNotice() const { return m_keptNotice; }

    // The last finished game judged against the best play; none before a game has ended.
    ChildScreen* openReview();
    // A game of the history in the Game Review.
    ChildScreen* openReviewOf(const coach::GameRecord& record);
    // Every game kept, in figures.
    ChildScreen* openStatistics();
    // The coach's hint on the game screen, while the player's turn waits for the player.
    void mnuHint_Click();

    // The Game menu's New Game and Exit: each asks first while a game runs.
    void mnuNewGame_Click();
    void mnuExit_Click();

    // The desktop session is ending: a total waiting for its name is entered as "Return" would
    // enter it, a result that could not be saved is tried again, and the window position is
    // saved, as closing the window would do.
    void keepBeforeSessionEnds();

    bool gameInProgress() const;
    frmGame* gameScreen() const { return m_game; }
    // The child screen in front, the only one that takes input.
    ChildScreen* frontScreen() const { return m_front; }

    // Where a child screen goes, in client-area pixels: home; the About box at its own offset
    // from there.
    QPoint placeFor(const ChildScreen* screen) const;
    // Re-applies the placement rule to every open child screen.
    void placeChildren();

    // After closing: how long the process stays for the closing sound (ms). Tests set 0.
    int closingSoundMs = 900;

signals:
    void programEnded();

private:
    template <class Screen, class... Args> Screen* open(QPointer<Screen>& slot, Args&&... args);
    void showScreen(ChildScreen* screen);
    void bringToFront(ChildScreen* screen);
    // Only the screen in front takes input; a screen that comes to the front takes the focus.
    void restackScreens();
    // The window has closed: the door shuts, what waits is entered, the game ends, and so does
    // the program once the door is heard.
    void end();
    // Opens the kept game at start-up: takes its lock, finds what the last run left.
    void openKeptGame();
    // A game has ended: it is no longer a game in progress.
    void gameFinished(const coach::GameRecord& record);
    // Where the high-score table is written now.
    ScoreFilePaths scorePaths() const;
    // Tries once more to write the high-score changes that could not be saved; true when none are
    // left. On failure `message` says why.
    bool saveUnsavedScores(std::string& message);
    // The strategy table the hint and the review ask, made when first needed.
    CoachTable& coach();
    // The history of finished games, made when first needed (its file is opened at its first use).
    history::HistoryFile& gameHistory();
    // The game that has just ended goes into the history; what went wrong is told once.
    void keepInHistory();
    // "Hint" while the game screen is in front and waits for the player; "Game Review" once a
    // game has ended.
    void updateCoachItems();

    ShellServices m_services;
    QtClock m_clock;
    SeededRandom m_random;
    ProgramState m_program;
    // The game, made when the game screen first opens; the screen shows it. Before the window:
    // the screen abandons it as it goes.
    std::unique_ptr<GameSession> m_session;
    // After the clock, random source and program state: the screens in it use them to the end.
    frmMain m_window;
    QPointer<ChildScreen> m_front;
    // A screen opens beneath this one: it neither takes the focus nor runs its opening.
    QPointer<ChildScreen> m_openingBeneath;
    bool m_ended = false;

    QPointer<frmGame> m_game;
    QPointer<frmScores> m_scores;
    QPointer<frmOptions> m_options;
    QPointer<frmHelp> m_instructions;
    QPointer<frmSupport> m_support;
    QPointer<frmAbout> m_about;
    QPointer<frmSplash> m_title;
    QPointer<frmReview> m_review;
    QPointer<frmStatistics> m_statistics;
    std::unique_ptr<CoachTable> m_coach;
    std::unique_ptr<KeptGame> m_kept;
    std::optional<GameState> m_keptGame;
    QString m_keptNotice;
    bool m_keepFailureTold = false;
    std::unique_ptr<history::HistoryFile> m_history;
    // The last thing the player was told about the history, not told again.
    std::string m_historyTold;
};

} // namespace quintabble
