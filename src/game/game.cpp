#include "game/game.h"

#include "game/calc_score.h"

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
    m_scheduler.notify();
}

} // namespace quintabble
