#pragma once
// The history of finished games: an SQLite database, "Quintabble/history.sqlite" in the user's
// data folder beside the high scores. One row a game: when it ended, who started, both totals and
// columns, each side's fives of a kind and upper bonus, both sides' decisions packed small, and
// what the player's decisions cost against the best play once that is worked out.
//
// Nothing waits long and nothing is lost: the file is opened, and SQLite itself loaded, only when
// first needed (never at start-up), and only once the project's own non-blocking reading has found a regular file there
// (or nothing); several copies of the game write it at once through SQLite's write-ahead log,
// each waiting at most a few seconds for another's write. A file that is damaged or is no
// database of this game is set aside under a new name (never deleted), a new history is started
// and the player is told once. A game that cannot be written (a read-only data folder, a pipe in
// the file's place) stays in memory and is tried again with the next one.

#include "history/game_codec.h"
#include "history/statistics.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace quintabble::history {

struct Sqlite;

// The history's file name inside the user's data folder for the game, "Quintabble".
inline constexpr char kHistoryFileName[] = "history.sqlite";
// SQLite's library as the dynamic linker finds it: loaded when the history is first opened, not
// before (sqlite_library.h).
inline constexpr char kSqliteLibrary[] = "libsqlite3.so.0";

class HistoryFile {
public:
    // `library` is SQLite's file, another than the system's only in tests. When it cannot be
    // loaded, the history is unusable as an unwritable file is: each use says why, and finished
    // games stay in memory, to be tried again with the next one.
    explicit HistoryFile(std::filesystem::path path, std::string library = kSqliteLibrary);
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    // "<data folder>/Quintabble/history.sqlite".
    static std::filesystem::path defaultPath();
    const std::filesystem::path& path() const { return m_path; }

    // Adds a finished game (with what the player's decisions cost, when known), after any that an
    // earlier call could not write. False when it could not be written: message() says why, and
    // the game is kept for the next call.
    bool add(const FinishedGame& game, std::optional<double> playerCost = std::nullopt);
    // Games waiting for a write that failed, and one more try at writing them (true when none is
    // left).
    std::size_t unsaved() const { return m_unsaved.size(); }
    bool saveUnsaved();

    // Every game's summary, oldest first; empty when the file cannot be read (message() says why).
    std::vector<GameSummary> summaries();
    // One game whole; nothing when there is no such game or its record does not read.
    std::optional<FinishedGame> game(std::int64_t id);
    // Records what the player's decisions cost in game `id`.
    bool setCost(std::int64_t id, double cost);

    // Why the last operation failed; empty after one that worked.
    const std::string& message() const { return m_message; }
    // What the player must be told once (a damaged history set aside); empty when nothing, and
    // empty again once taken.
    std::string takeNotice();

private:
    bool open();
    void close();
    // Renames the file (and its log) aside; true when nothing is left in the way.
    bool setAside(const std::string& why);
    bool exec(const char* sql);
    bool insert(const FinishedGame& game, std::optional<double> cost);
    // After an error of SQLite: when it says the file is damaged, sets it aside and reopens.
    bool recoverFrom(int code);
    void fail(const std::string& what);

    std::filesystem::path m_path;
    std::string m_library;
    const Sqlite* m_sql = nullptr; // loaded by the first open()
    sqlite3* m_db = nullptr;
    std::string m_message;
    std::string m_notice;
    struct Unsaved {
        FinishedGame game;
        std::optional<double> cost;
    };
    std::vector<Unsaved> m_unsaved;
};

} // namespace quintabble::history
