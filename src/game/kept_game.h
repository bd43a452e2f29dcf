#pragma once
// A game in progress kept in a file, so that closing the window, a crash or a power cut never
// loses it, and the next start can go on with it.
//
// The file is text: a first line naming what it is, a version, one line a value, one line a
// turn of each side's record, and a last line with a check sum of all the others. A file cut
// short, changed by hand or from a version this program does not know is never continued: it is
// set aside under another name, and the player told.
//
// Every point is written to a new file beside the kept one, flushed to the disk and renamed over
// it (by the background writer of platform/durable_file.h), so a kill or a power cut at any moment
// leaves the last point written whole. One copy of the program keeps a game at a time: the lock
// file beside it is held while that copy runs, and another copy neither continues nor overwrites
// it.

#include "game/game_state.h"
#include "platform/durable_file.h"
#include "platform/lock_file.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quintabble {

inline constexpr int kKeptGameVersion = 1;
inline constexpr char kKeptGameFileName[] = "Quintabble.game";

std::string encodeKeptGame(const GameState& state);

struct KeptGameRead {
    enum class Status { Ok, Damaged, UnknownVersion };
    Status status = Status::Damaged;
    GameState state;
    std::string why; // for a damaged file: what was wrong, for a message
};
// Reads what encodeKeptGame wrote; anything else, or a game no play could reach, is Damaged.
KeptGameRead decodeKeptGame(std::string_view text);

// The kept game of this copy of the program, in `folder` (the user's data folder).
class KeptGame {
public:
    explicit KeptGame(std::filesystem::path folder);
    ~KeptGame();
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

    // Takes the lock without waiting. False when another running copy holds it (that copy's game
    // is left alone, and this one keeps nothing) or it cannot be had (`problem` says why).
    bool open(LockFile::Problem& problem);
    bool isOpen() const { return m_lock.has_value(); }

    // What the last run left, once the lock is held: nothing, a game to continue, or a file that
    // cannot be continued, which is renamed (never deleted) before this returns; `setAsideAs` then
    // names the new file, or is empty when even the rename failed.
    struct Found {
        std::optional<GameState> game;
        bool unreadable = false;
        KeptGameRead::Status status = KeptGameRead::Status::Ok;
        std::filesystem::path setAsideAs;
    };
    Found find();

    // Keeps `state` (in the background; the window never waits for the disk). Nothing while the
    // lock is not held.
    void store(const GameState& state);
    // The game is over or dropped: the kept file goes (after any point still being written).
    void drop();
    // Waits until every point handed over is on the disk or failed.
    void flush();
    // Called on the writer's thread with why a point could not be written, once for a run of
    // failures. Set before open().
    std::function<void(const std::string&)> onWriteFailure;

    std::filesystem::path file() const { return m_file; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::optional<LockFile> m_lock;
    std::unique_ptr<DurableFile> m_writer;
};

} // namespace quintabble
