// The engine tool's history operations: whole two-sided games into a history file, and the figures
// read back.

#include "sim_protocol.h"

#include "history/history_file.h"
#include "history/statistics.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <filesystem>

using namespace quintabble;
namespace fs = std::filesystem;

namespace {

// Each call uses a new Session, so no state carries over between requests; the request is sent as
// one compact JSON line, and a reply that is not an object parses as an empty object.
QJsonObject ask(const QJsonObject& request) {
    sim::Session session;
    return QJsonDocument::fromJson(sim::handleLine(session, QJsonDocument(request).toJson(QJsonDocument::Compact)))
        .object();
}

fs::path freshFile(const char* name) {
    const fs::path folder = fs::path(QUINTABBLE_TEST_SCRATCH) / "tool";
    fs::create_directories(folder);
    const fs::path file = folder / name;
    // Removes the file and its SQLite -wal and -shm companions, so each run starts from an empty
    // history; a missing file is just skipped.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(file.string() + suffix));
    return file;
}

} // namespace

// The best play against the computer's rules, and the computer's rules against themselves: every
// game lands whole, the figures agree with the games, and the best play costs nothing while the
// computer's rules, judged the same way, cost points.
TEST(HistoryTool, PlayedGamesLandAndTheirFiguresAgree) {
    const fs::path file = freshFile("played.sqlite");
    const QString path = QString::fromStdString(file.string());
    // Both runs write to the same file, and the checks below take the first twelve summaries as
    // the optimal games and the last eight as the computer's.
    const QJsonObject optimal =
        ask({{"op", "play_games"}, {"games", 12}, {"seed", 5}, {"player", "optimal"}, {"history", path}});
    ASSERT_EQ(optimal.value("games").toInt(), 12) << QJsonDocument(optimal).toJson().toStdString();
    const QJsonObject computer =
        ask({{"op", "play_games"}, {"games", 8}, {"seed", 5}, {"player", "computer"}, {"history", path}});
    ASSERT_EQ(computer.value("games").toInt(), 8);
    EXPECT_EQ(optimal.value("player_wins").toInt() + optimal.value("pc_wins").toInt() + optimal.value("draws").toInt(),
              12);

    history::HistoryFile history(file);
    const std::vector<history::GameSummary> games = history.summaries();
    ASSERT_EQ(games.size(), 20u);
    for (std::size_t g = 0; g < games.size(); ++g) {
        SCOPED_TRACE(g);
        const std::optional<history::FinishedGame> game = history.game(games[g].id);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->record.user.size(), 13u);
        EXPECT_EQ(game->record.pc.size(), 13u);
        // The column after each side's last turn must equal the column stored for that side.
        EXPECT_EQ(game->record.user.back().after, game->player);
        EXPECT_EQ(game->record.pc.back().after, game->pc);
        ASSERT_TRUE(games[g].playerCost);
        if (g < 12) {
            // playerCost is the points given away against the best play, so the optimal player
            // stays near zero.
            EXPECT_LT(*games[g].playerCost, 0.01) << "the best play gives nothing away";
        }
    }
    double computerCost = 0;
    for (std::size_t g = 12; g < 20; ++g) computerCost += *games[g].playerCost;
    // Averaged over the eight games, the computer's rules must give away more than five points a
    // game.
    EXPECT_GT(computerCost / 8, 5.0) << "the computer's rules are not the best play";

    // workOut over the same summaries must agree with what the stats operation reports.
    const history::Statistics s = history::workOut(games);
    const QJsonObject stats = ask({{"op", "stats"}, {"history", path}});
    EXPECT_EQ(stats.value("games").toInt(), 20);
    EXPECT_EQ(stats.value("player_wins").toInt(), s.won);
    EXPECT_EQ(stats.value("pc_wins").toInt(), s.lost);
    EXPECT_EQ(stats.value("draws").toInt(), s.drawn);
    EXPECT_EQ(stats.value("player_wins").toInt(),
              optimal.value("player_wins").toInt() + computer.value("player_wins").toInt());
    EXPECT_DOUBLE_EQ(stats.value("player_mean").toDouble(), s.player.mean);
    EXPECT_DOUBLE_EQ(stats.value("pc_mean").toDouble(), s.pc.mean);
    EXPECT_EQ(stats.value("player_best").toInt(), s.player.best);
    EXPECT_EQ(stats.value("pc_best").toInt(), s.pc.best);

    // The same request plays the same games.
    const fs::path again = freshFile("again.sqlite");
    // The same seed and player must reproduce the first twelve games' totals exactly.
    ask({{"op", "play_games"},
         {"games", 12},
         {"seed", 5},
         {"player", "optimal"},
         {"history", QString::fromStdString(again.string())}});
    const std::vector<history::GameSummary> same = history::HistoryFile(again).summaries();
    ASSERT_EQ(same.size(), 12u);
    for (std::size_t g = 0; g < 12; ++g) {
        EXPECT_EQ(same[g].playerTotal, games[g].playerTotal);
        EXPECT_EQ(same[g].pcTotal, games[g].pcTotal);
    }
}

TEST(HistoryTool, RequestsThatCannotBeAnsweredAreRefused) {
    const QString path = QString::fromStdString(freshFile("refused.sqlite").string());
    const std::pair<QJsonObject, const char*> cases[] = {
        {{{"op", "play_games"}, {"games", 0}, {"seed", 1}, {"player", "optimal"}, {"history", path}}, "games"},
        {{{"op", "play_games"}, {"games", 1}, {"seed", 1}, {"player", "coach"}, {"history", path}}, "player"},
        {{{"op", "play_games"}, {"games", 1}, {"seed", 1}, {"player", "optimal"}}, "history"},
        {{{"op", "stats"}, {"history", ""}}, "history"},
        {{{"op", "stats"}, {"history", 3}}, "history"},
    };
    for (const auto& [request, field] : cases) {
        // Each refusal must mention the offending field, such as "games" for a count of 0.
        const QString error = ask(request).value("error").toString();
        EXPECT_TRUE(error.contains(field)) << error.toStdString();
    }
    // No file yet: no games, and none made.
    const QJsonObject empty = ask({{"op", "stats"}, {"history", path}});
    // stats on a missing file reports zero games and does not create the file.
    EXPECT_EQ(empty.value("games").toInt(), 0);
    EXPECT_FALSE(fs::exists(path.toStdString()));
}
