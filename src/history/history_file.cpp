/*
 * Keeps the finished-game history in SQLite through a connection made lazily by open(), which
 * returns at once while one is open. open() loads the library once and vets the path and its log
 * files. By the application id, user_version and table count, it then uses, creates or sets aside
 * the database. SQLite errors go through recoverFrom(), which sets damaged files aside with
 * setAside() and opens afresh; other errors only fill m_message via fail(). Games that could not
 * be inserted wait in m_unsaved, are retried in order, and show up in summaries() and game() under
 * negative ids.
 */
#include "history/history_file.h"

#include "history/sqlite_library.h"
#include "platform/base_folders.h"
#include "platform/regular_file.h"

#include <cstring>
#include <ctime>
#include <utility>

namespace quintabble::history {

namespace fs = std::filesystem;

namespace {

// The database's own mark ("QTBH") and the version of its tables.
constexpr int kApplicationId = 0x51544248;
// Written to user_version for a new file; open() refuses a file of this game whose user_version is
// larger.
constexpr int kSchemaVersion = 1;
// How long a write waits for another copy's write to end before it gives up.
constexpr int kBusyMs = 3000;
// What every SQLite database starts with.
constexpr char kHeader[] = "SQLite format 3";
constexpr std::size_t kHeaderSize = sizeof kHeader; // the closing zero included

// IF NOT EXISTS lets this run on a file another copy has just made; player_cost is the one column
// that may be NULL, for a cost not yet known.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS games(
    id INTEGER PRIMARY KEY,
    played INTEGER NOT NULL,
    starter TEXT NOT NULL CHECK (starter IN ('player', 'pc')),
    player_total INTEGER NOT NULL,
    pc_total INTEGER NOT NULL,
    player_column TEXT NOT NULL,
    pc_column TEXT NOT NULL,
    player_fives INTEGER NOT NULL,
    pc_fives INTEGER NOT NULL,
    player_bonus INTEGER NOT NULL,
    pc_bonus INTEGER NOT NULL,
    decisions BLOB NOT NULL,
    player_cost REAL);
)";

// A prepared statement, finalised when it goes.
class Statement {
public:
    // The prepare result is kept in m_code, so code() reports it when ok() is false.
    Statement(const Sqlite& sql, sqlite3* db, const char* text) : m_sql(sql) {
        m_code = m_sql.prepare_v2(db, text, -1, &m_statement, nullptr);
        m_prepared = m_code == SQLITE_OK;
    }
    ~Statement() { m_sql.finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Whether the statement was made; code() is the last step's result (or the making's error).
    bool ok() const { return m_prepared; }
    int code() const { return m_code; }
    sqlite3_stmt* get() const { return m_statement; }
    // The next row (SQLITE_ROW), the end (SQLITE_DONE) or an error code.
    int step() { return m_code = m_sql.step(m_statement); }

private:
    const Sqlite& m_sql;
    sqlite3_stmt* m_statement = nullptr;
    int m_code = SQLITE_OK;
    bool m_prepared = false;
};

// Extended result codes are turned on in open(), so codes carry bits above the low byte; masking
// gives back the primary code.
bool isDamage(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

fs::path withSuffix(const fs::path& path, const char* suffix) {
    fs::path p = path;
    p += suffix;
    return p;
}

// column_text gives null for a NULL value, read as an empty string. The length comes from
// column_bytes rather than from the first zero.
std::string textColumn(const Sqlite& sql, sqlite3_stmt* s, int i) {
    const auto* text = reinterpret_cast<const char*>(sql.column_text(s, i));
    return text ? std::string(text, static_cast<std::size_t>(sql.column_bytes(s, i))) : std::string();
}

} // namespace

HistoryFile::HistoryFile(fs::path path, std::string library) : m_path(std::move(path)), m_library(std::move(library)) {}

HistoryFile::~HistoryFile() { close(); }

fs::path HistoryFile::defaultPath() { return userBaseFolder(BaseFolder::Data) / "Quintabble" / kHistoryFileName; }

void HistoryFile::close() {
    if (m_db) m_sql->close_v2(m_db);
    m_db = nullptr;
}

void HistoryFile::fail(const std::string& what) {
    m_message = "cannot use the game history " + quoted(m_path) + ": " + what;
}

std::string HistoryFile::takeNotice() { return std::exchange(m_notice, std::string()); }

bool HistoryFile::exec(const char* sql) { return m_sql->exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// When the library fails to load, m_sql stays null and the next call tries to load it again.
bool HistoryFile::open() {
    if (m_db) return true;
    if (!m_sql) {
        std::string why;
        m_sql = loadSqlite(m_library, why);
        if (!m_sql) {
            fail(why);
            return false;
        }
    }
    std::error_code error;
    fs::create_directories(m_path.parent_path(), error);
    if (error) {
        fail("its folder cannot be made (" + error.message() + ")");
        return false;
    }
    // Nothing but a regular file (or nothing) is handed to SQLite: opening a named pipe would wait
    // for a writer that never comes. The file's first bytes tell a database from anything else.
    if (fs::exists(fs::symlink_status(m_path, error))) {
        // Reads at most kHeaderSize bytes. When nothing comes back, otherThanAFile() names what
        // stands there; an empty answer means it merely could not be read.
        const std::optional<std::string> start = readRegularFile(m_path, kHeaderSize, WhenLarger::ReadStart);
        if (!start) {
            const std::string other = otherThanAFile(m_path);
            fail(other.empty() ? std::string("it cannot be read") : "it is " + other);
            return false;
        }
        // An empty file passes. A shorter start, or one differing in any header byte, sends the
        // file aside, after which opening goes on with no file in place.
        if (!start->empty() && (start->size() < kHeaderSize || std::memcmp(start->data(), kHeader, kHeaderSize) != 0) &&
            !setAside("it is not a database"))
            return false;
    }
    // SQLite opens these companions itself, so anything otherThanAFile() names at one of their
    // places stops the open here.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path beside = withSuffix(m_path, suffix);
        const std::string other = otherThanAFile(beside);
        if (!other.empty()) {
            fail(quoted(beside) + " is " + other);
            return false;
        }
    }

    int code = m_sql->open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // On failure open_v2 may still hand back a connection carrying the message; a null one
        // means it could not be allocated. close() releases the half-made one.
        fail(m_db ? m_sql->errmsg(m_db) : "out of memory");
        close();
        return false;
    }
    m_sql->busy_timeout(m_db, kBusyMs);
    m_sql->extended_result_codes(m_db, 1);
    // The write-ahead log lets one copy read while another writes; every write is on the disk
    // before it counts.
    code = m_sql->exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return recoverFrom(code);

    // Read and let go at once: a read still open would keep this copy from writing below.
    int application = 0, version = 0, tables = 0;
    {
        Statement mark(*m_sql, m_db,
                       "SELECT (SELECT application_id FROM pragma_application_id),"
                       " (SELECT user_version FROM pragma_user_version),"
                       " (SELECT count(*) FROM sqlite_schema)");
        if (!mark.ok()) return recoverFrom(mark.code());
        if (mark.step() != SQLITE_ROW) return recoverFrom(mark.code());
        application = m_sql->column_int(mark.get(), 0);
        version = m_sql->column_int(mark.get(), 1);
        tables = m_sql->column_int(mark.get(), 2);
    }
    // A newer schema of the game is refused and left where it is rather than set aside.
    if (application == kApplicationId && version > kSchemaVersion) {
        fail("it was written by a newer version of the game");
        close();
        return false;
    }
    // A foreign mark, or no mark on a file that already has tables, is another program's database.
    // It is renamed aside, and open() runs again on the empty place.
    if (application != kApplicationId && (application != 0 || tables != 0)) {
        close();
        return setAside("it is not the game's history") && open();
    }
    if (application == 0) {
        // A new file: its tables and its mark, all at once (another copy may be making them too).
        const std::string make = std::string("BEGIN IMMEDIATE;") + kSchema +
                                 "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                 "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
        code = m_sql->exec(m_db, make.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            const std::string why = m_sql->errmsg(m_db);
            // The failing step may leave the transaction open; rolling back drops any half-made
            // tables before closing or recovering.
            exec("ROLLBACK");
            if (isDamage(code)) return recoverFrom(code);
            fail(why);
            close();
            return false;
        }
    }
    m_message.clear();
    return true;
}

bool HistoryFile::recoverFrom(int code) {
    // The message is taken before close(), which would lose the connection's own words; with no
    // connection, SQLite's text for the code is used.
    const std::string why = m_db ? m_sql->errmsg(m_db) : m_sql->errstr(code);
    close();
    if (!isDamage(code)) {
        fail(why);
        return false;
    }
    // For damage, the files go aside and open() starts a new history; the result is whether both
    // worked.
    return setAside("it is damaged (" + why + ")") && open();
}

bool HistoryFile::setAside(const std::string& why) {
    close();
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The stamp is UTC to the second. A name already taken gets "-2", "-3" and so on after the
    // stamp, tried until none exists.
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    fs::path aside = withSuffix(m_path, (std::string(".damaged-") + stamp).c_str());
    std::error_code error;
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n)
        aside = withSuffix(m_path, (std::string(".damaged-") + stamp + "-" + std::to_string(n)).c_str());
    // The log and its index go with it: a log left behind would be replayed into the new file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        // The empty suffix is the database itself. Each companion keeps its suffix after the new
        // name, so the set-aside log still pairs with its database.
        const fs::path from = withSuffix(m_path, suffix);
        if (!fs::exists(fs::symlink_status(from, error))) continue;
        fs::rename(from, withSuffix(aside, suffix), error);
        // A rename that fails part way leaves the files already moved under the new name.
        if (error) {
            fail(why + ", and it cannot be set aside (" + error.message() + ")");
            return false;
        }
    }
    m_notice = "The game history " + quoted(m_path) + " could not be read: " + why + ". It has been kept as " +
               quoted(aside) + ", and a new history has been started.";
    return true;
}

// At most two tries: damage on the first sets the file aside and repeats the insert on the new
// one; any other failure ends at once.
bool HistoryFile::insert(const FinishedGame& game, std::optional<double> cost) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!open()) return false;
        Statement s(*m_sql, m_db,
                    "INSERT INTO games(played, starter, player_total, pc_total, player_column, pc_column,"
                    " player_fives, pc_fives, player_bonus, pc_bonus, decisions, player_cost)"
                    " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (s.ok()) {
            // These strings outlive step(), which is why they can be bound with SQLITE_STATIC,
            // telling SQLite not to copy them.
            const std::string player = columnText(game.player), pc = columnText(game.pc);
            const std::string decisions = packDecisions(game.record);
            m_sql->bind_int64(s.get(), 1, game.playedAt);
            m_sql->bind_text(s.get(), 2, game.starter == Starter::Player ? "player" : "pc", -1, SQLITE_STATIC);
            m_sql->bind_int64(s.get(), 3, game.playerTotal());
            m_sql->bind_int64(s.get(), 4, game.pcTotal());
            m_sql->bind_text(s.get(), 5, player.data(), static_cast<int>(player.size()), SQLITE_STATIC);
            m_sql->bind_text(s.get(), 6, pc.data(), static_cast<int>(pc.size()), SQLITE_STATIC);
            m_sql->bind_int(s.get(), 7, fivesOf(game.record.user));
            m_sql->bind_int(s.get(), 8, fivesOf(game.record.pc));
            m_sql->bind_int(s.get(), 9, upperBonus(game.player) ? 1 : 0);
            m_sql->bind_int(s.get(), 10, upperBonus(game.pc) ? 1 : 0);
            m_sql->bind_blob(s.get(), 11, decisions.data(), static_cast<int>(decisions.size()), SQLITE_STATIC);
            if (cost)
                m_sql->bind_double(s.get(), 12, *cost);
            else
                m_sql->bind_null(s.get(), 12);
            if (s.step() == SQLITE_DONE) return true;
        }
        // s.code() is the prepare error when the statement could not be made, and the step's code
        // otherwise.
        if (!isDamage(s.code()) || attempt == 1) {
            fail(m_sql->errmsg(m_db));
            // A file that cannot be written now may be writable at the next game: open it afresh.
            close();
            return false;
        }
        if (!recoverFrom(s.code())) return false;
    }
    return false;
}

bool HistoryFile::add(const FinishedGame& game, std::optional<double> playerCost) {
    // The new game goes behind any still waiting, so games are written in the order they finished.
    m_unsaved.push_back({game, playerCost});
    return saveUnsaved();
}

bool HistoryFile::saveUnsaved() {
    while (!m_unsaved.empty()) {
        if (!insert(m_unsaved.front().game, m_unsaved.front().cost)) return false;
        m_unsaved.erase(m_unsaved.begin());
    }
    m_message.clear();
    return true;
}

std::vector<GameSummary> HistoryFile::summaries() {
    std::vector<GameSummary> games;
    // Reading makes no file: with none there yet, there are no games but those not written.
    std::error_code error;
    // Reading is skipped only when no connection is open and nothing stands at the path, so
    // summaries() never creates the file.
    const bool none = !m_db && !fs::exists(fs::symlink_status(m_path, error));
    // Damage found while reading is set aside and the new, empty file is read once more. The list
    // is cleared at each try so rows from the first try do not stay.
    for (int attempt = 0; attempt < 2 && !none && open(); ++attempt) {
        games.clear();
        if (Statement count(*m_sql, m_db, "SELECT count(*) FROM games"); count.ok() && count.step() == SQLITE_ROW)
            games.reserve(static_cast<std::size_t>(m_sql->column_int64(count.get(), 0)) + m_unsaved.size());
        Statement s(*m_sql, m_db,
                    "SELECT id, played, player_total, pc_total, player_fives, pc_fives, player_bonus,"
                    " pc_bonus, player_cost FROM games ORDER BY id");
        while (s.ok() && s.step() == SQLITE_ROW) {
            GameSummary g;
            g.id = m_sql->column_int64(s.get(), 0);
            g.playedAt = m_sql->column_int64(s.get(), 1);
            g.playerTotal = static_cast<long>(m_sql->column_int64(s.get(), 2));
            g.pcTotal = static_cast<long>(m_sql->column_int64(s.get(), 3));
            g.playerFives = m_sql->column_int(s.get(), 4);
            g.pcFives = m_sql->column_int(s.get(), 5);
            g.playerBonus = m_sql->column_int(s.get(), 6) != 0;
            g.pcBonus = m_sql->column_int(s.get(), 7) != 0;
            if (m_sql->column_type(s.get(), 8) != SQLITE_NULL) g.playerCost = m_sql->column_double(s.get(), 8);
            games.push_back(g);
        }
        if (s.code() == SQLITE_DONE) break;
        if (!recoverFrom(s.code())) {
            games.clear();
            break;
        }
    }
    // The games that could not be written yet count too, with ids of their own below zero.
    for (std::size_t i = 0; i < m_unsaved.size(); ++i) {
        const FinishedGame& game = m_unsaved[i].game;
        GameSummary g;
        // Waiting game i gets id -(i+1), so the first is -1; game() and setCost() turn it back
        // with -id - 1. These ids shift once earlier waiting games are written.
        g.id = -static_cast<std::int64_t>(i) - 1;
        g.playedAt = game.playedAt;
        g.playerTotal = game.playerTotal();
        g.pcTotal = game.pcTotal();
        g.playerFives = fivesOf(game.record.user);
        g.pcFives = fivesOf(game.record.pc);
        g.playerBonus = upperBonus(game.player);
        g.pcBonus = upperBonus(game.pc);
        g.playerCost = m_unsaved[i].cost;
        games.push_back(g);
    }
    return games;
}

std::optional<FinishedGame> HistoryFile::game(std::int64_t id) {
    if (id < 0) {
        const auto i = static_cast<std::size_t>(-id - 1);
        if (i < m_unsaved.size()) return m_unsaved[i].game;
        return std::nullopt;
    }
    if (!open()) return std::nullopt;
    Statement s(*m_sql, m_db, "SELECT played, starter, player_column, pc_column, decisions FROM games WHERE id = ?");
    m_sql->bind_int64(s.get(), 1, id);
    if (!s.ok() || s.step() != SQLITE_ROW) return std::nullopt;
    FinishedGame game;
    game.playedAt = m_sql->column_int64(s.get(), 0);
    game.starter = textColumn(*m_sql, s.get(), 1) == "pc" ? Starter::Computer : Starter::Player;
    const std::optional<Column> player = columnFromText(textColumn(*m_sql, s.get(), 2));
    const std::optional<Column> pc = columnFromText(textColumn(*m_sql, s.get(), 3));
    // column_blob may give null for an empty blob, so the view is made from "" with the byte
    // count.
    const auto* blob = static_cast<const char*>(m_sql->column_blob(s.get(), 4));
    std::optional<coach::GameRecord> record =
        unpackDecisions(std::string_view(blob ? blob : "", static_cast<std::size_t>(m_sql->column_bytes(s.get(), 4))));
    // A column or record that does not read back makes the whole game nothing.
    if (!player || !pc || !record) return std::nullopt;
    game.player = *player;
    game.pc = *pc;
    game.record = std::move(*record);
    return game;
}

bool HistoryFile::setCost(std::int64_t id, double cost) {
    if (id < 0) {
        const auto i = static_cast<std::size_t>(-id - 1);
        if (i < m_unsaved.size()) m_unsaved[i].cost = cost;
        return i < m_unsaved.size();
    }
    if (!open()) return false;
    Statement s(*m_sql, m_db, "UPDATE games SET player_cost = ? WHERE id = ?");
    m_sql->bind_double(s.get(), 1, cost);
    m_sql->bind_int64(s.get(), 2, id);
    if (s.ok() && s.step() == SQLITE_DONE) return true;
    fail(m_sql->errmsg(m_db));
    return false;
}

} // namespace quintabble::history
