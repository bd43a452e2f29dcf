#pragma once
// One writer at a time. Reading the high-score table, changing it and putting the new one in its
// place happen while this program holds a lock beside the file, so that two copies of the game
// finishing together both count: the second reads what the first wrote. The lock itself is the
// platform's (a lock file); the table's code only asks for it.

#include "highscores/write_reason.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace quintabble {

// Held for as long as it lives.
class ScoreFileLock {
public:
    virtual ~ScoreFileLock() = default;
};

struct LockProblem {
    bool folderRefused = false; // the folder cannot take a lock file (read-only, full, not ours)
    std::string why;            // what went wrong, for the user
    WriteReason reason = {};    // the same, by what it says
};

class ScoreFileLocks {
public:
    virtual ~ScoreFileLocks() = default;
    // The lock of the table at `table`, or nullptr with `problem` filled in when it could not be
    // had: another copy has held it for more than a few seconds, or its folder refuses it.
    virtual std::unique_ptr<ScoreFileLock> lock(const std::filesystem::path& table, LockProblem& problem) = 0;
};

// The lock file "<table>.lock" beside the table (platform/lock_file.h). A lock whose copy of the
// game has died is free at once; one that a running copy holds for longer than the wait is given
// up and reported. Anything but a regular file at the lock's path is reported as what it is, and
// counts as a folder that refuses the table: another folder may take it.
class LockFileLocks final : public ScoreFileLocks {
public:
    static constexpr std::chrono::milliseconds kLockWait{3000};
    explicit LockFileLocks(std::chrono::milliseconds wait = kLockWait) : m_wait(wait) {}
    std::unique_ptr<ScoreFileLock> lock(const std::filesystem::path& table, LockProblem& problem) override;

private:
    std::chrono::milliseconds m_wait;
};

} // namespace quintabble
