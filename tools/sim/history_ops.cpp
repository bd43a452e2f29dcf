// The history's operations: whole two-sided games played on the engine into a history file, the
// player's side by the best play or by the computer's rules, and the figures of a history file.

#include "sim_engine.h"
#include "sim_protocol.h"

#include "coach/advice.h"
#include "computer/computer_rules.h"
#include "history/history_file.h"

#include <QJsonValue>

#include <ctime>
#include <memory>

namespace quintabble::sim {

namespace {

enum class Player { Optimal, Computer };

// The player's side of a game, decided as the game waits for it: after each roll, the dice to
// keep (all five: stand and score); once the rolling is over, the line.
class ScriptedPlayer {
public:
    ScriptedPlayer(Player kind, const coach::StrategyTable& table) : m_kind(kind), m_table(table) {}

    // The dice to keep after roll `roll` (1 or 2) of the player's turn.
    coach::Hold keep(const GameScreenModel& m, int roll) {
        const coach::Dice dice = diceOf(m);
        if (m_kind == Player::Optimal) {
            const coach::Choice choice = advisor(m).best(dice, roll);
            m_line = choice.line;
            return choice.hold;
        }
        const Decision decision = chooseAfterRoll(m.card.UserScore, m.DiceValue, static_cast<Roll>(roll), m.Round);
        coach::Hold hold{};
        for (int d = 1; d <= kDice; ++d) hold[d - 1] = decision.line != 0 || decision.held[d];
        m_line = decision.line;
        return hold;
    }

    // The line to score with the dice as they lie; the one chosen when the player stood.
    int line(const GameScreenModel& m) {
        if (m_line != 0) return std::exchange(m_line, 0);
        if (m_kind == Player::Optimal) return advisor(m).best(diceOf(m), 3).line;
        return chooseAfterRoll(m.card.UserScore, m.DiceValue, Roll::Third, m.Round).line;
    }

    // A new turn: the advice of the last one no longer holds.
    void newTurn() {
        m_advisor.reset();
        m_line = 0;
    }

private:
    static coach::Dice diceOf(const GameScreenModel& m) {
        coach::Dice dice{};
        for (int d = 1; d <= kDice; ++d) dice[d - 1] = m.DiceValue[d];
        return dice;
    }
    // Asked before any line is tried, while the player's column is the one the turn began with.
    const coach::TurnAdvisor& advisor(const GameScreenModel& m) {
        if (!m_advisor) m_advisor = std::make_unique<coach::TurnAdvisor>(m_table, coach::readColumn(m.card.UserScore));
        return *m_advisor;
    }

    Player m_kind;
    const coach::StrategyTable& m_table;
    std::unique_ptr<coach::TurnAdvisor> m_advisor;
    int m_line = 0;
};

// Plays one whole game on the engine, the player's side by `player`; the game as the history keeps
// it.
history::FinishedGame playGame(Engine& engine, ScriptedPlayer& player) {
    Game& game = engine.game;
    GameScreenModel& m = engine.model();
    const auto run = [&] { engine.clock.runUnwatched(); };
    game.pressNewGame();
    run();
    while (!m.NewGame.visible) {
        const bool lineOffered = [&] {
            for (const int r : kScorableLines)
                if (m.Choice[r].visible) return true;
            return false;
        }();
        if (m.RollDice.visible && m.rollButtonConfirms()) {
            game.pressRollDice();
        } else if (m.RollDice.visible && !lineOffered) {
            if (!m.rollOffUnderway() && m.Player == Side::Me && m.RollCount == 1) player.newTurn();
            if (!m.rollOffUnderway() && m.RollCount >= 2) {
                const coach::Hold keep = player.keep(m, m.RollCount - 1);
                for (int d = 1; d <= kDice; ++d)
                    if (keep[d - 1] != m.isHeld(d)) game.pressHold(d);
            }
            game.pressRollDice();
        } else if (lineOffered && m.SelectedLine == 0) {
            game.chooseLine(player.line(m));
        } else {
            break; // waiting for nothing the player can do: not a game that goes on
        }
        run();
    }
    history::FinishedGame finished;
    finished.playedAt = static_cast<std::int64_t>(std::time(nullptr));
    finished.starter = m.FirstPlayer == Side::Me ? history::Starter::Player : history::Starter::Computer;
    finished.player = m.card.UserScore;
    finished.pc = m.card.PCScore;
    if (game.lastGame()) finished.record = *game.lastGame();
    return finished;
}

QString historyField(RequestFields& fields, const QJsonObject& request) {
    const QString path = request.value("history").toString();
    if (fields.ok() && !request.contains("history")) fields.fail("missing field \"history\"");
    if (fields.ok() && (!request.value("history").isString() || path.isEmpty() || path.contains(QChar(0))))
        fields.fail("\"history\" must be a file's path (a text, not empty, without NUL)");
    return path;
}

} // namespace

QJsonObject playGamesOp(Session&, const QJsonObject& request) {
    RequestFields fields(request);
    const long games = static_cast<long>(fields.integer("games", 1, 1'000'000));
    const long long seed = fields.integer("seed", 0, 1LL << 53);
    const QString kind = fields.oneOf("player", {"optimal", "computer"});
    const QString path = historyField(fields, request);
    if (!fields.ok()) return errorReply(fields.error());

    const coach::StrategyTable& table = strategyTable();
    history::HistoryFile history(path.toStdString());
    Engine engine;
    engine.game.keepRecord(true);
    SeededRandom random(static_cast<std::uint64_t>(seed));
    engine.random.use(&random);
    ScriptedPlayer player(kind == "optimal" ? Player::Optimal : Player::Computer, table);
    long won = 0, lost = 0, drawn = 0;
    for (long g = 0; g < games; ++g) {
        const history::FinishedGame game = playGame(engine, player);
        if (game.record.user.size() != 13 || game.record.pc.size() != 13)
            return errorReply(QString("game %1 did not run to its end").arg(g + 1));
        (game.playerTotal() > game.pcTotal() ? won : game.pcTotal() > game.playerTotal() ? lost : drawn) += 1;
        // What the player's decisions cost is worked out as the game ends, as the game does it.
        if (!history.add(game, coach::judgeSide(table, game.record.user).cost))
            return errorReply(QString::fromStdString(history.message()));
    }
    engine.random.use(&engine.loadRandom);
    QJsonObject reply{{"games", static_cast<double>(games)},
                      {"player_wins", static_cast<double>(won)},
                      {"pc_wins", static_cast<double>(lost)},
                      {"draws", static_cast<double>(drawn)}};
    if (const std::string notice = history.takeNotice(); !notice.empty())
        reply.insert("notice", QString::fromStdString(notice));
    return reply;
}

QJsonObject statsOp(Session&, const QJsonObject& request) {
    RequestFields fields(request);
    const QString path = historyField(fields, request);
    if (!fields.ok()) return errorReply(fields.error());

    history::HistoryFile history(path.toStdString());
    const std::vector<history::GameSummary> games = history.summaries();
    if (games.empty() && !history.message().empty()) return errorReply(QString::fromStdString(history.message()));
    const history::Statistics s = history::workOut(games);
    double costSum = 0;
    for (const double cost : s.costs) costSum += cost;
    QJsonObject reply{
        {"games", static_cast<double>(s.games)},
        {"player_wins", static_cast<double>(s.won)},
        {"pc_wins", static_cast<double>(s.lost)},
        {"draws", static_cast<double>(s.drawn)},
        {"player_mean", s.player.mean},
        {"pc_mean", s.pc.mean},
        {"player_best", static_cast<double>(s.player.best)},
        {"pc_best", static_cast<double>(s.pc.best)},
        {"player_worst", static_cast<double>(s.player.worst)},
        {"pc_worst", static_cast<double>(s.pc.worst)},
        {"player_fives", static_cast<double>(s.player.fives)},
        {"pc_fives", static_cast<double>(s.pc.fives)},
        {"player_bonus_rate", s.player.bonusRate},
        {"pc_bonus_rate", s.pc.bonusRate},
        {"judged", static_cast<double>(s.costs.size())},
        {"player_cost_mean", s.costs.empty() ? QJsonValue() : QJsonValue(costSum / double(s.costs.size()))},
    };
    if (const std::string notice = history.takeNotice(); !notice.empty())
        reply.insert("notice", QString::fromStdString(notice));
    return reply;
}

} // namespace quintabble::sim
