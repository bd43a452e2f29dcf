#include "game/game.h"

#include "game/calc_score.h"

#include <algorithm>
#include <chrono>

namespace quintabble {

Game::Game(Scheduler& scheduler, RandomSource& random, Sound& sound, ProgramState& program)
    : m_scheduler(scheduler), m_random(random), m_sound(sound), m_program(program) {
    m_state.frames = m_model.DiceFrame;
}

Game::~Game() { abandon(); }

void Game::load() {
    RandomDice();
    for (int r = 1; r <= kArrows; ++r) m_model.Arrow[r] = ArrowElement{false, GameScreenModel::kArrowHomeX};
    m_state.arrow = 0;
    m_model.NewGame.visible = true;
    ++m_model.raiseCount;
    m_model.giveFocus(GameFocus::NewGame);
}

void Game::abandon() { m_scheduler.abandon(); }

void Game::show() {
    GameScreenModel& m = m_model;
    const GameState& s = m_state;
    if (!m_choosing) m.card.UserScore = s.user;
    m.card.PCScore = s.pc;
    for (int d = 1; d <= kDice; ++d) showFrame(d, s.frames[d]);
    for (int r = 1; r <= kArrows; ++r) m.Arrow[r].visible = r == s.arrow;
    showTurn();
}

void Game::showTurn() {
    GameScreenModel& m = m_model;
    const GameState& s = m_state;
    // The computer's "HELD" markers are shown alone: its turn leaves the hold buttons as they were.
    // The player's go with their buttons' captions, written only when one is out of step (a caption
    // is a string, and the computer's turn runs thousands of times a second in the engine tool).
    if (s.turn == Side::PC) {
        m.Held = s.held;
    } else {
        for (int d = 1; d <= kDice; ++d)
            if (m.Held[d] != s.held[d] || m.Hold[d].text != (s.held[d] ? "CANCEL" : "HOLD"))
                m.setUserHold(d, s.held[d]);
    }
    m.Round = static_cast<std::int16_t>(s.round);
    m.Player = s.turn;
    m.FirstPlayer = s.firstPlayer;
    m.RollCount = s.rollCount;
    m.SelectedLine = s.line;
}

DiceValues Game::dice() const {
    DiceValues values{};
    for (int d = 1; d <= kDice; ++d) values[d] = face(d);
    return values;
}

int Game::heldCount() const { return static_cast<int>(std::count(m_state.held.begin() + 1, m_state.held.end(), true)); }

GameState Game::state() const {
    GameState s = m_state;
    // What the point does not stand on reads as none: the turn and round before the roll-off is
    // decided, the roll and line between turns, the holds once the rolling is over.
    const GamePoint p = s.point;
    if (p == GamePoint::RollOff) {
        s.round = 0;
        s.firstPlayer = s.turn = Side::None;
    } else {
        s.rollOffTie = false;
    }
    if (p != GamePoint::PlayerRoll && p != GamePoint::PlayerChoose && p != GamePoint::ComputerDecided) s.rollCount = 0;
    if (p != GamePoint::PlayerChoose && p != GamePoint::ComputerDecided) s.line = 0;
    if (p != GamePoint::PlayerRoll && p != GamePoint::ComputerDecided) s.held = {};
    s.random = m_random.position().value_or(RandomPosition{});
    s.takenAt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return s;
}

void Game::keep(GamePoint point) {
    m_state.point = point;
    if (onKeep) onKeep(state());
}

void Game::keepNextTurn() {
    GameState& s = m_state;
    if (s.turn == s.firstPlayer)
        s.turn = s.firstPlayer == Side::Me ? Side::PC : Side::Me;
    else if (++s.round > kRounds)
        return; // the game's last line: the game is over
    else
        s.turn = s.firstPlayer;
    keep(GamePoint::TurnStart);
}

std::optional<GameState> Game::takeResume(Side side) {
    if (!m_resume || m_resume->turn != side) return std::nullopt;
    std::optional<GameState> taken = std::move(m_resume);
    m_resume.reset();
    // A turn about to begin begins as any turn does.
    if (taken->point == GamePoint::TurnStart) return std::nullopt;
    return taken;
}

bool Game::resume(const GameState& s) {
    if (!m_random.moveTo(s.random)) return false;
    ++m_inputCount;
    abandon();
    resetBetweenGames();
    GameScreenModel& m = m_model;
    m_state = s;
    // The hold buttons start afresh: a computer's turn shows its markers without them.
    for (int d = 1; d <= kDice; ++d) m.setUserHold(d, false);
    show();
    for (int d = 1; d <= kDice; ++d) {
        m.Dice[d].visible = true;
        m.Hold[d].visible = false;
    }
    for (const int r : kScorableLines) m.Choice[r] = LineButton{false, false};
    for (int i = 1; i <= kMessages; ++i) m.Message[i] = "";
    m.RollDice.visible = false;
    m.NewGame.visible = false;
    m.giveFocus(GameFocus::Dice); // until the step continued asks for the player
    m_resume = s;
    m_scheduler.run(PlayGame());
    return true;
}

void Game::resetBetweenGames() {
    // An abandoned game may have stopped half-way through a change.
    m_model.Cup.visible = false;
    m_model.showAllDice();
    m_model.setRollButtonRole(RollButtonRole::RollDice);
    // An arrow whose wiggle was cut short goes back to its place; a wiggle starts from where the
    // arrow stands.
    for (int r = 1; r <= kArrows; ++r) m_model.Arrow[r].x = GameScreenModel::kArrowHomeX;
    m_choosing = false;
    m_computersTurn = false;
}

bool Game::playerToDecide() const {
    const GameScreenModel& m = m_model;
    const GameState& s = m_state;
    if (!inProgress() || s.turn != Side::Me || m.rollOffUnderway()) return false;
    if (m_choosing) return true;
    return m.RollDice.visible && !m.rollButtonConfirms() && s.rollCount >= 1 && s.rollCount <= 3;
}

std::optional<coach::Hint> Game::hint(const coach::StrategyTable& table) const {
    if (!playerToDecide()) return std::nullopt;
    // While a line is chosen the screen shows its preview; the state keeps the column as it was.
    const GameState& s = m_state;
    const coach::TurnPoint point{s.user, dice(), s.held, s.rollCount - 1, m_choosing};
    return coach::hintAt(table, point);
}

coach::TurnRecord* Game::beginTurn(std::vector<coach::TurnRecord>& turns, const Column& column) {
    return m_keepRecord ? &turns.emplace_back(column) : nullptr;
}

void Game::recordRoll(coach::TurnRecord* turn) const {
    if (!turn) return;
    coach::Dice dice{};
    for (int d = 1; d <= kDice; ++d) dice[d - 1] = face(d);
    turn->rolls.push_back(dice);
}

void Game::recordHold(coach::TurnRecord* turn) const {
    if (!turn) return;
    coach::Hold hold{};
    for (int d = 1; d <= kDice; ++d) hold[d - 1] = m_state.held[d];
    turn->holds.push_back(hold);
}

void Game::endTurn(coach::TurnRecord* turn, int line, const Column& column) {
    if (!turn) return;
    turn->line = line;
    turn->after = column;
}

void Game::pressNewGame() {
    if (m_scheduler.running()) return;
    ++m_inputCount;
    m_model.NewGame.visible = false;
    m_scheduler.run(PlayGame());
}

void Game::startNewGame() {
    ++m_inputCount;
    abandon();
    resetBetweenGames();
    m_model.NewGame.visible = false;
    m_scheduler.run(PlayGame());
}

void Game::pressRollDice() {
    if (!m_model.RollDice.visible) return;
    ++m_inputCount;
    m_scheduler.handle(RollDiceHandler());
    m_scheduler.notify();
}

void Game::pressHold(int die) {
    if (die < 1 || die > kDice || !m_model.Hold[die].visible) return;
    ++m_inputCount;
    m_state.held[die] = !m_state.held[die];
    showTurn();
    tell(News::Held, die);
    keep(GamePoint::PlayerRoll);
    // The next key press rolls.
    m_model.giveFocus(GameFocus::RollDice);
    m_scheduler.notify();
}

void Game::chooseLine(int row) {
    if (!m_choosing || !isScorableLine(row) || !m_model.Choice[row].visible) return;
    ++m_inputCount;
    for (const int r : kScorableLines) m_model.Choice[r].checked = r == row;
    m_state.line = row;
    showTurn();
    // The preview is the screen's: the state's column stays as it was until the choice is confirmed.
    CalcScore(m_model);
    keep(GamePoint::PlayerChoose);
    m_scheduler.notify();
}

} // namespace quintabble
