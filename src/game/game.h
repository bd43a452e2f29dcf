#pragma once
// One game screen's worth of game: its model and state, the dice rolling, the human turn, the
// computer's turn and the game loop, written as straight-line coroutines that pause and wait
// through the Scheduler. The rules themselves are functions of values: line scoring in scoring/,
// the computer's decisions in computer/; the steps here run them on the game's state (a
// `GameState`: the columns, the dice, the holds, the round, whose turn, the roll, the line) and
// show that state on the screen's model, with what is the screen's alone besides (the message
// lines, what is shown and where, the animation frames, the focus).
//
// The front end reports input through press*/choose* and shows `model()` after every step.

#include "coach/hint.h"
#include "coach/review.h"
#include "game/game_screen_model.h"
#include "game/game_state.h"
#include "platform/program_state.h"
#include "platform/random_source.h"
#include "platform/scheduler.h"
#include "platform/sound.h"

#include <functional>
#include <optional>
#include <string>

namespace quintabble {

class Game {
public:
    Game(Scheduler& scheduler, RandomSource& random, Sound& sound, ProgramState& program);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameScreenModel& model() { return m_model; }
    const GameScreenModel& model() const { return m_model; }
    Scheduler& scheduler() { return m_scheduler; }
    RandomSource& random() { return m_random; }
    Sound& sound() { return m_sound; }
    ProgramState& program() { return m_program; }

    // Called at the end of every finished game, after the result is pending: open the
    // high-score screen.
    std::function<void()> onGameOver;
    // Called at the end of each of the computer's rolls, with the markers and message line 2 as
    // the watcher sees them until the next roll. For the engine tool; empty in the game.
    std::function<void()> onComputerRollDone;
    // What a player who follows the game by ear is told besides the message lines, told as it
    // happens, with the model as it stands then: the dice of a roll (either side's, `Player`
    // says whose), the dice the computer keeps after a roll, a die the player holds or lets go
    // (`die`), the final totals.
    enum class News { Rolled, Kept, Held, Result };
    std::function<void(News news, int die)> onNews;
    // Called with the game as it stands at every point where it waits for the player or pauses
    // between the computer's decisions: after every roll, every change of holds, every line
    // shown or scored, and each of the computer's decisions. What is kept of a game in progress.
    std::function<void(const GameState&)> onKeep;
    // Called once a game has ended, with both sides' decisions, the moment its last line is
    // scored (before the result is announced): the game in progress is over.
    std::function<void(const coach::GameRecord&)> onFinished;

    // The screen's load step: random resting dice, arrows, focus on "NEW GAME".
    // Seeding the random source is the caller's (it owns the source).
    void load();

    // --- input ----------------------------------------------------------------------------
    // "NEW GAME" pressed: hide it and play a game.
    void pressNewGame();
    // The menu's New Game, once confirmed: drop any running game, put the screen back to its
    // between-games state and start a new game. Must not be called from inside the game.
    void startNewGame();
    // True exactly while a game runs ("NEW GAME" hidden).
    bool inProgress() const { return !m_model.NewGame.visible; }
    void pressRollDice();
    void pressHold(int die);
    void chooseLine(int row);
    // Drops the running game, if any, at whatever pause or wait it stands.
    void abandon();
    // The game as it stands at its last point (see onKeep); meaningful while a game runs.
    GameState state() const;
    // The game's state as the turn steps read and write it. A step run on its own (the engine
    // tool, a test) starts from what is set here; show() puts it on the screen.
    GameState& current() { return m_state; }
    const GameState& current() const { return m_state; }
    // Shows the game's state on the screen's model: both columns, the dice, the "HELD" markers
    // (with the hold buttons' captions), the round, whose turn, who starts, the roll, the line
    // and the arrow. While the player chooses a line the player's column shows the preview that
    // CalcScore wrote, and the state keeps the column as it was before it.
    void show();
    // Goes on with a kept game from `state`, dropping any running game: the screen is made again
    // from it and the random source put back where it stood. False (and nothing changed) when the
    // random source cannot be put back.
    bool resume(const GameState& state);
    // Counts the player's input that the game took (a press, a hold, a line chosen): a hint
    // given at one count is out of date at the next.
    int inputCount() const { return m_inputCount; }

    // --- what the coach needs -------------------------------------------------------------
    // The player's turn waits for the player: to roll (with dice to keep after roll 1 or 2), or
    // to choose and confirm a line. False between games, in the roll-off, in the computer's turn
    // and while the dice roll.
    bool playerToDecide() const;
    // The rolling is over and the player chooses a line (`UserCard` holds the column as it was).
    bool choosingLine() const { return m_choosing; }
    // The coach's hint for the decision the player's turn waits for; nothing when it waits for none
    // of the player's (or the player's column is none a game can make).
    std::optional<coach::Hint> hint(const coach::StrategyTable& table) const;
    // The decisions of the game under way, both sides, as they are made (the turn under way as
    // far as it has gone); and those of the last game that ran to its end. Recording them
    // changes nothing the game does.
    const coach::GameRecord& record() const { return m_state.record; }
    const std::optional<coach::GameRecord>& lastGame() const { return m_lastGame; }
    // Whether turns are recorded at all; they are unless turned off. A run of games that nobody
    // reviews plays them without a record (the record under way is dropped).
    void keepRecord(bool keep) {
        m_keepRecord = keep;
        if (!keep) startRecord();
    }

    // --- the rules ------------------------------------------------------------------------
    Task<> PlayGame();
    Task<> whogoesfirst(bool resumed = false);
    // The end of a game: the result pending for the high-score screen, the banner and its sound.
    void AnnounceResult();
    Task<> MyTurn();
    Task<> PCTurn();
    Task<> RollDiceHandler();

    void RandomDice(int n = 0);
    Task<> ShakeAndRoll();
    Task<> RollOneDie(int n);
    Task<> AnimateArrow(int row);
    void HideArrows();

    // Pause of at least `seconds` at the pace the player chose; the UI stays live.
    Scheduler::PauseAwaiter pause(double seconds) { return m_scheduler.pause(paced(seconds)); }
    // A pause or an animation frame of `seconds` at the chosen pace: the computer's turn may be
    // quicker than the rest.
    double paced(double seconds) const { return seconds * paceFactor(m_program.pace, m_computersTurn); }
    void PlaySound(SoundName name) { m_sound.PlaySound(name); }

private:
    Task<> CupShake();
    // The cup's shaking, frame i of 0..11: up on the even frames, down on the odd ones.
    void cupFrame(int i);
    // The dice of a roll: which ones tumble and for how long. Every die not held is hidden and
    // given a resting start frame and a tumble length; `from` keeps each die's start frame (a
    // held die's is the frame it shows). The tumbling runs from step `first` (the lowest die
    // rolled) to step `last`. `first` is 0 when every die is held.
    struct Tumbles {
        int first = 0;
        int last = 0;
        Arr1<int, kDice> from{};
    };
    void drawTumbles();
    // Step `step` of the tumbling, whatever step was shown before: die d starts at step d, one
    // step after die d - 1, and moves one frame a step for its tumble length, then rests. Dice 2
    // and 4 tumble backwards. At the last step the dice come to rest with their sound.
    void tumbleFrame(int step);
    void showFrame(int die, int frame);
    // The face each die shows, as its frame gives it.
    int face(int die) const { return faceOfFrame(m_state.frames[die]); }
    DiceValues dice() const;
    int heldCount() const;
    void frameStep(int die, int direction);
    // Frame i of 1..16 of the arrow's nudge: seven pixels towards the cell on odd frames.
    void arrowFrame(int i);
    void resetBetweenGames();
    // What the steps of a game show as they change the state: the "HELD" markers, the round,
    // whose turn, who starts, the roll and the line. The rest of show() goes on the screen as it
    // changes: a die's frame through showFrame, the arrow with its steps, a column through
    // CalcScore's pass; all of it is shown when a game starts or goes on.
    void showTurn();
    // Takes the game's point `point` and hands the game as it stands to onKeep.
    void keep(GamePoint point);
    // The line just scored closes a turn: the state moves on to the next turn, whose start is the
    // point kept; after the game's last line the round passes 13 and nothing is kept.
    void keepNextTurn();
    // A continued game's point, taken by the step it belongs to (the turn of that side).
    std::optional<GameState> takeResume(Side side);
    void tell(News news, int die = 0) {
        if (onNews) onNews(news, die);
    }
    // Starts the record of a new game; the room of the last game's turns is kept for the next.
    void startRecord() {
        m_state.record.user.clear();
        m_state.record.pc.clear();
    }
    // The turn records: a new turn from the column as it stands, each roll's dice, the dice kept,
    // and the line scored with the column it left. A turn is recorded in place, in its side's
    // list, as it is played. With no record kept the turn is null and nothing is written.
    coach::TurnRecord* beginTurn(std::vector<coach::TurnRecord>& turns, const Column& column);
    void recordRoll(coach::TurnRecord* turn) const;
    void recordHold(coach::TurnRecord* turn) const;
    static void endTurn(coach::TurnRecord* turn, int line, const Column& column);

    Scheduler& m_scheduler;
    RandomSource& m_random;
    Sound& m_sound;
    ProgramState& m_program;
    GameScreenModel m_model;
    // True from the moment the line buttons are offered until the choice is confirmed: a click on a
    // line button during the closing pauses must not change a confirmed score.
    bool m_choosing = false;
    // The roll being animated, and the arrow being nudged with the place it returns to.
    Tumbles m_tumbles;
    int m_arrowRow = 0;
    int m_arrowX = 0;
    int m_inputCount = 0;
    // The computer's turn is under way: its pauses follow the pace chosen for it.
    bool m_computersTurn = false;
    bool m_keepRecord = true;
    std::optional<coach::GameRecord> m_lastGame;
    // Where the game stands: what the turn steps read and write, and what is kept of it. Its
    // random place and time are filled in when it is taken (state()).
    GameState m_state;
    // A continued game's point, until the step it belongs to takes it.
    std::optional<GameState> m_resume;
};

} // namespace quintabble
