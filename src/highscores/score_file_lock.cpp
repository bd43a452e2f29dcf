/*
 * Makes the table's folder, then takes a lock file beside the table through LockFile::take(),
 * waiting up to m_wait, and wraps the file in Held so that the returned pointer owns the lock.
 * Each failure fills LockProblem with an English sentence and a WriteReason carrying the catalogue
 * id and its arguments. Only a lock held too long by another copy leaves folderRefused false.
 */
#include "highscores/score_file_lock.h"

#include "platform/lock_file.h"

#include <cstdio>
#include <system_error>

namespace quintabble {

namespace {

struct Held final : ScoreFileLock {
    explicit Held(LockFile file) : file(std::move(file)) {}
    LockFile file;
};

// "3 seconds", "1 second", "0.25 seconds".
std::string secondsText(std::chrono::milliseconds wait) {
    const long long ms = wait.count();
    if (ms == 1000) return "1 second";
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " seconds";
    char text[32];
    // %g drops trailing zeros from the fraction: 1500 ms gives "1.5 seconds".
    std::snprintf(text, sizeof text, "%g seconds", static_cast<double>(ms) / 1000);
    return text;
}

} // namespace

std::unique_ptr<ScoreFileLock> LockFileLocks::lock(const std::filesystem::path& table, LockProblem& problem) {
    std::error_code error;
    // A bare file name has no parent, so nothing is made and error stays clear.
    if (table.has_parent_path()) std::filesystem::create_directories(table.parent_path(), error);
    if (error) {
        problem = {true, "its folder cannot be made", WriteReason{"scores.reason.no_folder"}};
        return nullptr;
    }
    std::filesystem::path path = table;
    // The suffix is appended, not swapped for the extension: "scores.txt" locks "scores.txt.lock".
    path += ".lock";
    LockFile::Problem failed;
    if (std::optional<LockFile> file = LockFile::take(path, m_wait, failed))
        return std::make_unique<Held>(std::move(*file));
    switch (failed.failure) {
    case LockFile::Failure::Busy:
        problem = {false, "another copy of the game kept it locked for more than " + secondsText(m_wait),
                   WriteReason{"scores.reason.locked", 0, m_wait.count()}};
        break;
    case LockFile::Failure::NotAFile:
        problem = {true, "its lock file \"" + path.string() + "\" is " + failed.detail,
                   WriteReason{"scores.reason.lock_is", 0, 0, path.string(), failed.detail}};
        break;
    case LockFile::Failure::Refused:
        problem = {true, "its lock file \"" + path.string() + "\" cannot be made (" + failed.detail + ")",
                   WriteReason{"scores.reason.lock_refused", failed.error, 0, path.string()}};
        break;
    }
    return nullptr;
}

} // namespace quintabble
