// The history of finished games: the decisions packed and read back, and the database file with
// what can go wrong with it (damaged, not a database, a pipe in its place, a folder that cannot be
// written): the game still lands or is kept, the player is told, nothing hangs.

#include "game_fixture.h"

#include "history/game_codec.h"
#include "history/history_file.h"
#include "support/in_the_way.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

using namespace quintabble;
using namespace quintabble::history;
namespace fs = std::filesystem;

namespace {

FinishedGame playedGame(std::uint64_t seed) {
    quintabble::testing::GameFixture f(seed);
    f.playWholeGame();
    FinishedGame game;
    game.playedAt = 1700000000 + static_cast<std::int64_t>(seed);
    game.starter = f.m().FirstPlayer == Side::Me ? Starter::Player : Starter::Computer;
    game.player = f.m().card.UserScore;
    game.pc = f.m().card.PCScore;
    game.record = *f.game.lastGame();
    return game;
}

const FinishedGame& sample(int i) {
    static const std::vector<FinishedGame> games{playedGame(1), playedGame(2), playedGame(3)};
    return games.at(static_cast<std::size_t>(i));
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class Scratch {
public:
    Scratch() {
        const fs::path base = QUINTABBLE_TEST_SCRATCH;
        fs::create_directories(base);
        std::string name = (base / "historyXXXXXX").string();
        m_path = ::mkdtemp(name.data());
        fs::permissions(m_path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
    ~Scratch() {
        std::error_code error;
        fs::permissions(m_path, fs::perms::owner_all, error);
        fs::remove_all(m_path, error);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// The files of `folder` whose names start with `prefix`.
std::vector<fs::path> filesStarting(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

} // namespace

TEST(GameCodec, PlayedGamesReadBackAsTheyWerePlayed) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const FinishedGame& game = sample(i);
        ASSERT_EQ(game.record.user.size(), 13u);
        const std::string packed = packDecisions(game.record);
        EXPECT_LE(packed.size(), 1u + 2 * (1 + 13 * 10)); // ten bytes a turn at most
        const std::optional<coach::GameRecord> back = unpackDecisions(packed);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, game.record);
        EXPECT_EQ(columnFromText(columnText(game.player)), game.player);
    }
}

TEST(GameCodec, BytesThatAreNoGameAreRefused) {
    const std::string good = packDecisions(sample(0).record);
    // The player's first turn starts at byte 2: counts, line, then the first roll's two bytes.
    std::string otherVersion = good, sevenDie = good, notALine = good, twiceScored = good;
    otherVersion[0] = 2;
    sevenDie[4] = static_cast<char>(0xFF);
    sevenDie[5] = static_cast<char>(0xFF);
    notALine[3] = 7; // a totals row
    // The second turn scores the first turn's line again.
    coach::GameRecord twice = sample(0).record;
    twice.user[1].line = twice.user[0].line;
    twiceScored = packDecisions(twice);
    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"another version", otherVersion},
        {"cut short", good.substr(0, good.size() - 1)},
        {"a byte too many", good + '\0'},
        {"a die past six", sevenDie},
        {"a totals row scored", notALine},
        {"a line scored twice", twiceScored},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(unpackDecisions(bytes)) << name;
    EXPECT_FALSE(columnFromText("1,2,3"));
    EXPECT_FALSE(columnFromText(std::string(19, ',')));
}

TEST(HistoryFile, GamesLandAndReadBackWhole) {
    Scratch folder;
    const fs::path path = folder.path() / "data" / kHistoryFileName;
    {
        HistoryFile history(path);
        EXPECT_FALSE(fs::exists(path)) << "nothing is opened before it is needed";
        ASSERT_TRUE(history.add(sample(0), 12.5)) << history.message();
        ASSERT_TRUE(history.add(sample(1))) << history.message();
    }
    HistoryFile history(path);
    const std::vector<GameSummary> games = history.summaries();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].playerTotal, sample(0).playerTotal());
    EXPECT_EQ(games[0].pcTotal, sample(0).pcTotal());
    EXPECT_EQ(games[0].playerFives, fivesOf(sample(0).record.user));
    EXPECT_EQ(games[0].playerBonus, upperBonus(sample(0).player));
    EXPECT_EQ(games[0].playerCost, 12.5);
    EXPECT_FALSE(games[1].playerCost);
    ASSERT_TRUE(history.setCost(games[1].id, 3.25));
    EXPECT_EQ(history.summaries()[1].playerCost, 3.25);
    const std::optional<FinishedGame> back = history.game(games[1].id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->playedAt, sample(1).playedAt);
    EXPECT_EQ(back->starter, sample(1).starter);
    EXPECT_EQ(back->player, sample(1).player);
    EXPECT_EQ(back->pc, sample(1).pc);
    EXPECT_EQ(back->record, sample(1).record);
    EXPECT_TRUE(history.takeNotice().empty());
}

// A file in the history's place that is no history of this game: set aside under a new name with
// its bytes as they were, the player told once, and the game lands in a new history.
TEST(HistoryFile, AFileThatIsNoHistoryIsSetAsideAndTheGameStillLands) {
    const std::pair<const char*, std::function<std::string(const fs::path&)>> cases[] = {
        {"not a database",
         [](const fs::path&) { return std::string("\"0\",\"0\"\r\n\"PC\",\"1/1/2024\",\"250\"\r\n"); }},
        {"a damaged database",
         [](const fs::path& folder) {
             const fs::path made = folder / "made.sqlite";
             {
                 HistoryFile history(made);
                 for (int i = 0; i < 3; ++i) EXPECT_TRUE(history.add(sample(i)));
             }
             std::string bytes = bytesOf(made);
             if (bytes.size() < 4096) bytes.resize(8192, '\0'); // the log was not folded in yet
             for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
             return bytes;
         }},
        {"another program's database",
         [](const fs::path& folder) {
             const fs::path made = folder / "other.sqlite";
             EXPECT_TRUE(HistoryFile(made).add(sample(0))); // a history, then marked as another program's
             std::string bytes = bytesOf(made);
             EXPECT_GT(bytes.size(), 100u);
             bytes[68] = 'X'; // its application id
             return bytes;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Scratch folder;
        const fs::path path = folder.path() / kHistoryFileName;
        const std::string before = make(folder.path());
        write(path, before);
        HistoryFile history(path);
        ASSERT_TRUE(history.add(sample(2))) << history.message();
        const std::string notice = history.takeNotice();
        EXPECT_NE(notice.find("has been kept as"), std::string::npos) << notice;
        EXPECT_TRUE(history.takeNotice().empty()) << "told once";
        const std::vector<fs::path> aside = filesStarting(folder.path(), std::string(kHistoryFileName) + ".damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(bytesOf(aside[0]), before);
        const std::vector<GameSummary> games = history.summaries();
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].playerTotal, sample(2).playerTotal());
    }
}

// A pipe, a folder or a link to nothing where the history belongs: no wait, a message naming it,
// the game kept in memory (and counted); once the way is clear, the next game writes both.
TEST(HistoryFile, WhatIsNoFileIsNeverOpenedAndTheGameIsKept) {
    for (const test::InTheWay thing : test::kInTheWay) {
        SCOPED_TRACE(test::caseName(thing));
        Scratch folder;
        const fs::path path = folder.path() / kHistoryFileName;
        ASSERT_TRUE(test::plant(thing, path));
        HistoryFile history(path);
        EXPECT_FALSE(history.add(sample(0)));
        EXPECT_NE(history.message().find(test::describe(thing)), std::string::npos) << history.message();
        EXPECT_EQ(history.unsaved(), 1u);
        EXPECT_EQ(history.summaries().size(), 1u);
        EXPECT_TRUE(test::stillThere(thing, path));
        fs::remove(path);
        ASSERT_TRUE(history.add(sample(1))) << history.message();
        EXPECT_EQ(history.unsaved(), 0u);
        EXPECT_EQ(history.summaries().size(), 2u);
    }
}

// SQLite that cannot be loaded (not there, or a library that is not SQLite) leaves the history as
// unusable as an unwritable file: every try says why and names the history, the finished games
// stay in memory and count, each one tried again with the next, and nothing is made on the disk.
TEST(HistoryFile, WithoutSqliteTheGamesAreKeptInMemory) {
    for (const char* library : {"libquintabble-no-such-library.so.0", "libm.so.6"}) {
        SCOPED_TRACE(library);
        Scratch folder;
        const fs::path path = folder.path() / "data" / kHistoryFileName;
        HistoryFile history(path, library);
        EXPECT_TRUE(history.summaries().empty()) << "no file: nothing to load SQLite for";
        EXPECT_FALSE(history.add(sample(0)));
        EXPECT_NE(history.message().find(library), std::string::npos) << history.message();
        EXPECT_NE(history.message().find(kHistoryFileName), std::string::npos) << history.message();
        EXPECT_FALSE(history.add(sample(1), 2.5));
        EXPECT_FALSE(history.saveUnsaved());
        EXPECT_EQ(history.unsaved(), 2u);
        const std::vector<GameSummary> games = history.summaries();
        ASSERT_EQ(games.size(), 2u);
        EXPECT_EQ(games[1].playerTotal, sample(1).playerTotal());
        EXPECT_EQ(games[1].playerCost, 2.5);
        const std::optional<FinishedGame> back = history.game(games[1].id);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->record, sample(1).record);
        EXPECT_FALSE(fs::exists(path));
    }
}

// A data folder that cannot be written: a clear message, the game kept for the next try. The
// superuser is not stopped by permission bits, so the check runs as nobody then.
TEST(HistoryFile, AFolderThatCannotBeWrittenKeepsTheGame) {
    Scratch folder;
    const fs::path data = folder.path() / "data";
    fs::create_directory(data);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const FinishedGame game = sample(0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        HistoryFile history(data / kHistoryFileName);
        if (history.add(game)) ::_exit(11);
        if (history.message().find("history.sqlite") == std::string::npos) ::_exit(12);
        if (history.unsaved() != 1 || history.summaries().size() != 1) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not become nobody, 11: written, 12: no message, 13: not kept";
    EXPECT_FALSE(fs::exists(data / kHistoryFileName));
}
