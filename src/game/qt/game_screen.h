#pragma once
// frmGame: the screen a game is played on. It owns the game (model, rules, scheduler) and shows
// its model one to one: the scorecard, the dice with their hold controls, the cup, the arrows, the
// four message lines and the two buttons. Input goes to the game; after every step of the game
// (each clock wake-up) and every input the widgets are brought up to date with the model.

#include "coach/qt/coach_table.h"
#include "game/game.h"
#include "game/game_session.h"
#include "game/qt/artwork.h"
#include "game/qt/hint_overlay.h"
#include "platform/qt/child_screen.h"
#include "platform/qt/qt_clock.h"

#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QRadioButton;

namespace quintabble {

class frmGame final : public ChildScreen {
    Q_OBJECT
public:
    // Shows `session`, the program's game, which outlives the screen. `random` (the session's
    // source) is seeded from the time of day by the load step.
    frmGame(QWidget* parent, GameSession& session, QtClock* wakeSignal, SeededRandom& random);
    // The same with a game of the screen's own.
    frmGame(QWidget* parent, Clock& clock, QtClock* wakeSignal, SeededRandom& random, Sound& sound,
            ProgramState& program);
    ~frmGame() override;

    Game& game() { return m_game; }
    Scheduler& scheduler() { return m_scheduler; }

    // --- the coach's hint -------------------------------------------------------------------
    // The strategy table the hint asks; without one there is no hint.
    void setCoach(CoachTable* coach);
    // The player's turn waits for the player: a hint can be asked for.
    bool hintAvailable() const;
    // Marks the dice worth keeping, or the line worth scoring, and shows the expected final totals
    // of the best few choices beneath the scorecard. Nothing of the game changes; the marks go when
    // the player acts. While the table is still on its way the note says how far it is.
    void showHint();
    // The hint on show, if any. Its marks are the widgets "HintDie1".."HintDie5" and "HintLine",
    // its note "HintNote".
    const std::optional<coach::Hint>& hint() const { return m_hintOverlay.hint(); }

    void opened() override;
    // The state's control: "NEW GAME" between games, "Roll Dice" before a roll, the line group
    // while a line is chosen; the dice while they roll or the computer plays.
    QWidget* focusTarget() const override;
    // Brings every widget up to date with the model. A focus move the game asks for while another
    // screen is in front waits until this screen is in front again.
    void sync();

signals:
    // The game has ended and its result waits for the high-score screen.
    void gameOver();
    // Whether a hint can be asked for has changed, or a game has ended (its review is new).
    void coachStateChanged();

protected:
    // Keys 1 to 5 press the hold button of that die while it is offered.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The widgets, made in the order they stack and take the focus.
    void build();
    void buildHeadings();
    void buildCaptions();
    void buildScoreRows();
    QRadioButton* makeLineChoice(int row);
    QLabel* makeArrow(int row);
    void buildDice();
    void buildControls();
    void buildButtons();
    // The parts of sync(), in the order it runs them.
    void syncScorecard(const GameScreenModel& m);
    void syncDice(const GameScreenModel& m);
    void syncMessages(const GameScreenModel& m);
    void syncFocus(const GameScreenModel& m);
    void syncCoachState();
    void refreshPictures();
    void refreshAccessibleNames();
    template <class W> void setShown(W* widget, bool shown);
    // The line button that Tab reaches: the chosen line, or the first open one.
    QRadioButton* lineTabStop() const;
    // Arrow keys on the line group: choose the next (+1) or previous (-1) open line.
    void moveLineChoice(int row, int step);
    // Return on the line group: "Confirm Selection", once a line is chosen.
    void confirmFromLines();

    // --- what a screen reader says without the focus moving ---------------------------------
    // Said while this screen is in front.
    void say(const std::string& text);
    // The message lines that have changed since they were last spoken.
    void tellMessages();
    // The message lines as they stand count as spoken.
    void markMessagesHeard();
    void tellNews(Game::News news, int die);

    frmGame(QWidget* parent, std::unique_ptr<GameSession> own, GameSession* shown, QtClock* wakeSignal,
            SeededRandom& random);

    std::unique_ptr<GameSession> m_ownSession;
    Scheduler& m_scheduler;
    SeededRandom& m_random;
    Game& m_game;
    HintOverlay m_hintOverlay;
    ui::Graphics m_pictures;
    qreal m_pictureRatio = 0;
    int m_shownFocusRequest = -1;
    int m_shownRaise = 0;
    bool m_focusLost = false;
    // A finished game's screens are on their way: the focus moves once, to them.
    bool m_gameOverPending = false;
    Arr1<std::string, kMessages> m_heardMessage{};

    std::array<QLabel*, kDice + 1> m_dice{};
    std::array<QLabel*, kDice + 1> m_held{};
    std::array<QPushButton*, kDice + 1> m_hold{};
    std::array<QRadioButton*, kRows + 1> m_choice{};
    std::array<QLabel*, kArrows + 1> m_arrow{};
    std::array<QLabel*, kRows + 1> m_userScore{};
    std::array<QLabel*, kRows + 1> m_pcScore{};
    std::array<QLabel*, kMessages + 1> m_message{};
    std::array<int, kDice + 1> m_shownDieFrame{};
    std::array<int, kArrows + 1> m_shownArrowX{};
    int m_shownCup = 0;
    QLabel* m_cup = nullptr;
    QPushButton* m_rollDice = nullptr;
    QPushButton* m_newGame = nullptr;
    QWidget* m_diceGroup = nullptr;

    bool m_shownHintAvailable = false;
    bool m_shownLastGame = false;
};

} // namespace quintabble
