// The engine operations: one scoring pass, one roll's decision, one whole computer turn, and
// whole computer games. Each sets up the game screen's state from the request, runs the game's
// own code on it and reports the state it leaves.

#include "sim_engine.h"
#include "sim_protocol.h"

#include "computer/computer_rules.h"
#include "scoring/line_scoring.h"

#include <cmath>

namespace quintabble::sim {

namespace {

// The values that scoreOp accepts for "player"; the name is checked but plays no part in the
// scoring.
const QStringList kPlayers{"ME", "PC"};

// Request cells are 0-based and rows 1-based: cells[0] becomes row 1, so cells must hold kRows
// texts.
Column toColumn(const std::vector<QString>& cells) {
    Column column{};
    for (int r = 1; r <= kRows; ++r) column[r] = Cell(cells[r - 1].toStdString());
    return column;
}

// The inverse of toColumn: row 1 goes to index 0, giving kRows texts in row order.
QJsonArray fromColumn(const Column& column) {
    QJsonArray array;
    for (int r = 1; r <= kRows; ++r) array.append(QString::fromUtf8(column[r].text()));
    return array;
}

// Shifts the 0-based request values onto dice 1 to kDice; values must hold kDice numbers.
DiceValues toDice(const std::vector<int>& values) {
    DiceValues dice{};
    for (int d = 1; d <= kDice; ++d) dice[d] = values[d - 1];
    return dice;
}

// Takes indices first to last inclusive, e.g. (1, 6) gives six entries for faces 1 to 6 and leaves
// out index 0.
template <class Array> QJsonArray fromInts(const Array& values, int first, int last) {
    QJsonArray array;
    for (int i = first; i <= last; ++i) array.append(values[i]);
    return array;
}

QJsonArray fromBools(const Arr1<bool, kDice>& held) {
    QJsonArray array;
    for (int d = 1; d <= kDice; ++d) array.append(held[d]);
    return array;
}

// Stops at the first open scorable line; a column with every scorable line filled gives false.
bool anyLineOpen(const Column& column) {
    for (const int r : kScorableLines)
        if (isOpen(column, r)) return true;
    return false;
}

// The computer is only asked to play while its column has an open line.
void requireOpenLine(RequestFields& fields, const Column& column) {
    // Checked only while no earlier field has failed, so the first error found is the one
    // reported.
    if (fields.ok() && !anyLineOpen(column)) fields.fail("\"column\" has no open line (a scorable line with \"\")");
}

} // namespace

QJsonObject scoreOp(Session&, const QJsonObject& request) {
    RequestFields fields(request);
    fields.oneOf("player", kPlayers);
    const Column column = toColumn(fields.column("column"));
    const std::vector<int> dice = fields.integers("dice", kDice, 1, 6);
    const int line = static_cast<int>(fields.integer("line", Row::Ones, Row::Chance));
    // The range Ones to Chance also lets through the rows between the upper and lower lines, which
    // this check turns away.
    if (fields.ok() && !isScorableLine(line)) fields.fail("\"line\" must be a scorable line: 1 to 6 or 10 to 16");
    if (fields.ok() && !isOpen(column, line)) fields.fail(QString("line %1 is not open in \"column\"").arg(line));
    if (!fields.ok()) return errorReply(fields.error());

    // Both players' passes score alike; they differ only in which column the screen shows.
    const ScoredLine scored = scoreLine(column, toDice(dice), line);
    // Absent when scoring earns no bonus; "message3" is then JSON null.
    const auto bonusMessage = scored.bonusMessage();
    return QJsonObject{
        {"column", fromColumn(scored.column)},
        {"line_score", scored.lineScore},
        {"extra_bonus", scored.extraBonus},
        {"message2", QString::fromStdString(scored.scoreMessage())},
        {"message3", bonusMessage ? QJsonValue(QString::fromStdString(*bonusMessage)) : QJsonValue()},
    };
}

QJsonObject decideOp(Session&, const QJsonObject& request) {
    RequestFields fields(request);
    const Column column = toColumn(fields.column("column"));
    const std::vector<int> dice = fields.integers("dice", kDice, 1, 6);
    const int roll = static_cast<int>(fields.integer("roll", 1, 3));
    const int round = static_cast<int>(fields.integer("round", 1, 13));
    requireOpenLine(fields, column);
    if (!fields.ok()) return errorReply(fields.error());

    // roll has been range-checked to 1 to 3, so the cast gives a valid Roll.
    const Decision decision = chooseAfterRoll(column, toDice(dice), static_cast<Roll>(roll), round);
    const TurnFacts& facts = decision.facts;
    return QJsonObject{
        {"line", decision.line},
        {"held", fromBools(decision.held)},
        {"face_wanted", fromInts(facts.FaceWanted, 1, 6)},
        {"four_wanted", fromInts(facts.FourWanted, 1, 6)},
        {"upper_forecast", facts.UpperForecast},
        {"bonus_in_reach", facts.BonusInReach},
        {"pair_low", facts.PairLow},
        {"pair_high", facts.PairHigh},
    };
}

QJsonObject turnOp(Session&, const QJsonObject& request) {
    RequestFields fields(request);
    const Column column = toColumn(fields.column("column"));
    const int round = static_cast<int>(fields.integer("round", 1, 13));
    const std::vector<int> frames = fields.integers("frames", kDice, 1, kDieFrames);
    const std::vector<double> randoms = fields.unitNumbers("randoms");
    requireOpenLine(fields, column);
    if (!fields.ok()) return errorReply(fields.error());

    // A fresh engine for each request, so nothing from an earlier turn carries over.
    Engine engine;
    GameScreenModel& m = engine.model();
    // The turn's random numbers come from "randoms" in order, in place of a seeded source.
    ReplayRandom replay(randoms);
    engine.random.use(&replay);
    GameState& state = engine.game.current();
    state.pc = column;
    state.round = round;
    // Request frames are 0-based; the state's frames run from 1 to kDice.
    for (int d = 1; d <= kDice; ++d) state.frames[d] = frames[d - 1];
    // Shown only after the column, round and frames are set, so the screen starts from the
    // request's state.
    engine.game.show();

    QJsonArray rolls;
    // Must be set before the turn runs; it snapshots the dice, holds and message once after each
    // roll, while the model holds that roll.
    engine.game.onComputerRollDone = [&] {
        rolls.append(QJsonObject{
            {"frames", fromInts(m.DiceFrame, 1, kDice)},
            {"dice", fromInts(m.DiceValue, 1, kDice)},
            {"held", fromBools(m.Held)},
            {"message2", QString::fromStdString(m.Message[2])},
        });
    };
    // run only starts the turn; the clock must then be advanced for its timed steps to play out.
    engine.scheduler.run(engine.game.PCTurn());
    // The rolls are taken as the turn's own code reports them, the rest as the turn leaves it.
    engine.clock.runUnwatched();
    // A turn that needed more numbers than were given is refused whole; the partial result is not
    // reported.
    if (replay.exhausted())
        return errorReply(QString("\"randoms\" ran out: the turn needed more than %1 numbers").arg(randoms.size()));

    QJsonArray messages;
    for (int i = 1; i <= kMessages; ++i) messages.append(QString::fromStdString(m.Message[i]));
    QJsonArray sounds;
    for (const std::string& name : engine.sounds.names) sounds.append(QString::fromStdString(name));
    return QJsonObject{
        {"line", m.SelectedLine},    {"column", fromColumn(m.card.PCScore)},
        {"line_score", m.LineScore}, {"extra_bonus", m.ExtraBonus},
        {"roll_count", m.RollCount}, {"rolls", rolls},
        {"messages", messages},      {"sounds", sounds},
    };
}

QJsonObject simulateOp(Session& session, const QJsonObject& request) {
    // A request with "strategy" goes elsewhere before any field here is read.
    if (request.contains("strategy")) return simulateStrategyOp(session, request);
    RequestFields fields(request);
    const long games = static_cast<long>(fields.integer("games", 1, 100'000'000));
    // 2^53 is the largest integer a JSON number carries exactly.
    const long long seed = fields.integer("seed", 0, 1LL << 53);
    // The mere presence of "threads", even with a value of 1, picks the per-game-seed path, so a
    // seed gives different games than on the single-source path.
    const bool threaded = request.contains("threads");
    const int threads = threaded ? static_cast<int>(fields.integer("threads", 1, 64)) : 1;
    if (!fields.ok()) return errorReply(fields.error());

    if (threaded) {
        // Every game from its own seed, the totals added up exactly: the same reply for any
        // number of threads.
        const ExactTally tally = playSeededGamesOnThreads(static_cast<std::uint64_t>(seed), games, threads);
        // The mean is taken from whole-number sums, so it does not depend on how the games were
        // split.
        return statisticsReply(tally, tally.mean());
    }

    // All games draw in turn from one source seeded once, so each game depends on the ones before
    // it.
    Engine engine;
    SeededRandom random(static_cast<std::uint64_t>(seed));
    engine.random.use(&random);
    engine.sound.setOutput(nullptr);
    Tally tally;
    playComputerGames(engine, games, tally);
    // Tally's mean is the running mean kept as each game was added.
    return statisticsReply(tally, tally.mean);
}

} // namespace quintabble::sim
