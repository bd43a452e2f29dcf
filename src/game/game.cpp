#include "game/game.h"

#include "game/calc_score.h"

#include <chrono>

namespace quintabble {

Game::Game(Scheduler& scheduler, RandomSource& random, Sound& sound, ProgramState& program)
    : m_scheduler(scheduler), m_random(random), m_sound(sound), m_program(program) {}

Game::~Game() { abandon(); }

void Game::load() {
    RandomDice();
    for (int r = 1; r <= kArrows; ++r) m_model.Arrow[r] = ArrowElement{false, GameScreenModel::kArrowHomeX};
    m_model.NewGame.visible = true;
    ++m_model.raiseCount;
    m_model.giveFocus(GameFocus::NewGame);
}

void Game::abandon() { m_scheduler.abandon(); }

GameState Game::state() const {
    const GameScreenModel& m = m_model;
    GameState s;
    s.point = m_point;
    s.round = m_point == GamePoint::RollOff ? 0 : m_point == GamePoint::TurnStart ? m_nextRound : m.Round;
    s.firstPlayer = m_point == GamePoint::RollOff ? Side::None : m.FirstPlayer;
    s.turn = m_point == GamePoint::TurnStart ? m_nextTurn : m_point == GamePoint::RollOff ? Side::None : m.Player;
    if (m_point == GamePoint::PlayerRoll || m_point == GamePoint::PlayerChoose || m_point == GamePoint::ComputerDecided)
        s.rollCount = m.RollCount;
    if (m_point == GamePoint::PlayerChoose || m_point == GamePoint::ComputerDecided) s.line = m.SelectedLine;
    s.frames = m.DiceFrame;
    if (m_point == GamePoint::PlayerRoll || m_point == GamePoint::ComputerDecided) s.held = m.Held;
    s.user = m_choosing ? m.UserCard : m.card.UserScore;
    s.pc = m.card.PCScore;
    for (int r = 1; r <= kArrows && s.arrow == 0; ++r)
        if (m.Arrow[r].visible) s.arrow = r;
    s.rollOffTie = m_point == GamePoint::RollOff && m_rollOffTie;
    s.random = m_random.position().value_or(RandomPosition{});
    s.record = m_record;
    s.takenAt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return s;
}

void Game::keep(GamePoint point) {
    m_point = point;
    if (onKeep) onKeep(state());
}

void Game::keepNextTurn() {
    const GameScreenModel& m = m_model;
    const Side other = m.FirstPlayer == Side::Me ? Side::PC : Side::Me;
    if (m.Player == m.FirstPlayer) {
        m_nextTurn = other;
        m_nextRound = m.Round;
    } else {
        if (m.Round >= 13) return; // the game's last line: the game is over
        m_nextTurn = m.FirstPlayer;
        m_nextRound = m.Round + 1;
    }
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
    m.card.UserScore = s.user;
    m.card.PCScore = s.pc;
    m.FirstPlayer = s.firstPlayer;
    m.Round = static_cast<std::int16_t>(s.round);
    m.Player = s.turn;
    for (int d = 1; d <= kDice; ++d) {
        showFrame(d, s.frames[d]);
        m.Dice[d].visible = true;
        m.setUserHold(d, false);
        m.Hold[d].visible = false;
    }
    for (const int r : kScorableLines) m.Choice[r] = LineButton{false, false};
    for (int r = 1; r <= kArrows; ++r) m.Arrow[r].visible = r == s.arrow;
    for (int i = 1; i <= kMessages; ++i) m.Message[i] = "";
    m.RollDice.visible = false;
    m.NewGame.visible = false;
    m.SelectedLine = 0;
    m.giveFocus(GameFocus::Dice); // until the step continued asks for the player
    m_record = s.record;
    m_rollOffTie = s.rollOffTie;
    m_point = s.point;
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
    if (!inProgress() || m.Player != Side::Me || m.rollOffUnderway()) return false;
    if (m_choosing) return true;
    return m.RollDice.visible && !m.rollButtonConfirms() && m.RollCount >= 1 && m.RollCount <= 3;
}

std::optional<coach::Hint> Game::hint(const coach::StrategyTable& table) const {
    if (!playerToDecide()) return std::nullopt;
    const GameScreenModel& m = m_model;
    // While a line is chosen the column shows its preview; the column as it was is kept aside.
    const coach::TurnPoint point{m_choosing ? m.UserCard : m.card.UserScore, m.DiceValue, m.Held, m.RollCount - 1,
                                 m_choosing};
    return coach::hintAt(table, point);
}

coach::TurnRecord* Game::beginTurn(std::vector<coach::TurnRecord>& turns, const Column& column) {
    return m_keepRecord ? &turns.emplace_back(column) : nullptr;
}

void Game::recordRoll(coach::TurnRecord* turn) const {
    if (!turn) return;
    coach::Dice dice{};
    for (int d = 1; d <= kDice; ++d) dice[d - 1] = m_model.DiceValue[d];
    turn->rolls.push_back(dice);
}

void Game::recordHold(coach::TurnRecord* turn) const {
    if (!turn) return;
    coach::Hold hold{};
    for (int d = 1; d <= kDice; ++d) hold[d - 1] = m_model.isHeld(d);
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
    m_model.setUserHold(die, !m_model.isHeld(die));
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
    m_model.SelectedLine = row;
    CalcScore(m_model);
    keep(GamePoint::PlayerChoose);
    m_scheduler.notify();
}

} // namespace quintabble
