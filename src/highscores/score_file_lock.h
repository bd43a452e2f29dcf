#pragma once
// One writer at a time. Reading the high-score table, changing it and putting the new one in its
// place happen while this program holds a lock beside the file, so that two copies of the game
// finishing together both count: the second reads what the first wrote. The lock itself is the
// platform's (a lock file with stale-lock detection); the table's code only asks for it.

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
};

class ScoreFileLocks {
public:
    virtual ~ScoreFileLocks() = default;
    // The lock of the table at `table`, or nullptr with `problem` filled in when it could not be
    // had: another copy has held it for more than a few seconds, or its folder refuses it.
    virtual std::unique_ptr<ScoreFileLock> lock(const std::filesystem::path& table, LockProblem& problem) = 0;
};

} // namespace quintabble
