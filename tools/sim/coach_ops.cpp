// The coach's operations: advice from a column, and whole games of one column played the best way
// (simulate with "strategy":"optimal"). The strategy table comes from the user's cache folder,
// "Quintabble/strategy.table"; a missing or damaged one is built again (under a second on one
// core) and saved there.

#include "sim_engine.h"
#include "sim_protocol.h"

#include "coach/advice.h"
#include "platform/base_folders.h"
#include "scoring/line_scoring.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace quintabble::sim {

namespace {

constexpr int kOptionsShown = 5;

} // namespace

const coach::StrategyTable& strategyTable() {
    static const coach::StrategyTable table = [] {
        const std::filesystem::path file = userBaseFolder(BaseFolder::Cache) / "Quintabble" / coach::kTableFileName;
        coach::BuildOptions options;
        options.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 2u));
        return std::move(coach::StrategyTable::loadOrCompute(file, options)->table);
    }();
    return table;
}

namespace {

Column toColumn(const std::vector<QString>& cells) {
    Column column{};
    for (int r = 1; r <= kRows; ++r) column[r] = cells[r - 1].toStdString();
    return column;
}

QJsonArray fromHold(const coach::Hold& hold) {
    QJsonArray array;
    for (const bool held : hold) array.append(held);
    return array;
}

// The column as the coach reads it; a column no game can produce is refused.
coach::ColumnReading readColumnField(RequestFields& fields) {
    const Column column = toColumn(fields.column("column"));
    coach::ColumnReading reading = coach::readColumn(column);
    if (fields.ok() && !reading.problem.empty()) fields.fail("\"column\": " + QString::fromStdString(reading.problem));
    return reading;
}

// A game of one column alone, every decision the table's best, every line scored by the game's
// own line scoring.
template <class AnyTally>
void playOptimalGame(const coach::StrategyTable& table, RandomSource& random, AnyTally& tally) {
    Column column{};
    int extraBonus = 0;
    for (int turn = 1; turn <= coach::kLines; ++turn) {
        const coach::TurnAdvisor advisor(table, coach::readColumn(column));
        coach::Dice dice{};
        coach::Choice choice;
        for (int roll = 1; roll <= 3 && choice.line == 0; ++roll) {
            for (int d = 0; d < kDice; ++d)
                if (!choice.hold[d]) dice[d] = random.draw(6) + 1;
            choice = advisor.best(dice, roll);
        }
        DiceValues values{};
        std::copy(dice.begin(), dice.end(), values.begin() + 1);
        const ScoredLine scored = scoreLine(column, values, choice.line);
        column = scored.column;
        extraBonus += scored.extraBonus;
    }
    tally.add(column, extraBonus);
}

void playOptimalGames(RandomSource& random, long games, Tally& tally) {
    const coach::StrategyTable& table = strategyTable();
    for (long g = 0; g < games; ++g) playOptimalGame(table, random, tally);
}

// As the computer's games on threads: game g from a source of its own (gameSeed), the totals added
// up exactly, so the reply is the same for any number of threads.
ExactTally playOptimalGamesOnThreads(std::uint64_t seed, long long games, int threads) {
    const coach::StrategyTable& table = strategyTable();
    std::vector<ExactTally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        const long long first = games * t / threads;
        const long long last = games * (t + 1) / threads;
        workers.emplace_back([&table, seed, first, last, &tally = tallies[static_cast<std::size_t>(t)]] {
            for (long long g = first; g < last; ++g) {
                SeededRandom random(gameSeed(seed, g));
                playOptimalGame(table, random, tally);
            }
        });
    }
    ExactTally sum;
    for (int t = 0; t < threads; ++t) {
        workers[static_cast<std::size_t>(t)].join();
        sum += tallies[static_cast<std::size_t>(t)];
    }
    return sum;
}

} // namespace

QJsonObject adviseOp(Session&, const QJsonObject& request) {
    RequestFields fields(request);
    const coach::ColumnReading column = readColumnField(fields);
    const bool inTurn = request.contains("dice") || request.contains("roll");
    std::vector<int> dice;
    int roll = 0;
    if (inTurn) {
        dice = fields.integers("dice", kDice, 1, 6);
        roll = static_cast<int>(fields.integer("roll", 1, 3));
        if (fields.ok() && column.state.finished())
            fields.fail("\"column\" has no open line (a scorable line with \"\")");
    }
    if (!fields.ok()) return errorReply(fields.error());

    const coach::StrategyTable& table = strategyTable();
    const double expected = double(column.scored) + table.value(column.state);
    if (!inTurn) return QJsonObject{{"expected", expected}};

    const coach::TurnAdvisor advisor(table, column);
    coach::Dice turnDice{};
    std::copy(dice.begin(), dice.end(), turnDice.begin());
    const std::vector<coach::Choice> choices = advisor.choices(turnDice, roll);
    QJsonArray options;
    for (std::size_t i = 0; i < choices.size() && i < kOptionsShown; ++i)
        options.append(QJsonObject{
            {"hold", fromHold(choices[i].hold)}, {"line", choices[i].line}, {"expected", choices[i].expected}});
    return QJsonObject{{"expected", expected},
                       {"hold", fromHold(choices.front().hold)},
                       {"line", choices.front().line},
                       {"options", options}};
}

QJsonObject simulateStrategyOp(Session&, const QJsonObject& request) {
    RequestFields fields(request);
    const long games = static_cast<long>(fields.integer("games", 1, 100'000'000));
    const long long seed = fields.integer("seed", 0, 1LL << 53);
    fields.oneOf("strategy", {"optimal"});
    const bool threaded = request.contains("threads");
    const int threads = threaded ? static_cast<int>(fields.integer("threads", 1, 64)) : 1;
    if (!fields.ok()) return errorReply(fields.error());

    if (threaded) {
        const ExactTally tally = playOptimalGamesOnThreads(static_cast<std::uint64_t>(seed), games, threads);
        return statisticsReply(tally, tally.mean());
    }
    SeededRandom random(static_cast<std::uint64_t>(seed));
    Tally tally;
    playOptimalGames(random, games, tally);
    return statisticsReply(tally, tally.mean);
}

} // namespace quintabble::sim
