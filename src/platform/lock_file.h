#pragma once
// A lock file beside a file that several copies of the program change, held by one copy at a time.
// Whatever stands at the lock's path is looked at before it is opened, and opened without
// waiting: a folder, a named pipe, a device or a symbolic link there is reported as what it is,
// never opened to wait on. A copy that waits for the lock gives up after the time it is given.
//
// The lock is the system's lock on the open file (flock), which goes with the process that holds
// it: a lock file left by a copy that died is free at once. It is the same lock that QLockFile
// takes, so a copy that locks with QLockFile and one that locks with this one exclude each other.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace quintabble {

class LockFile {
public:
    enum class Failure {
        Busy,     // another copy held it for all of the wait
        NotAFile, // something other than a regular file stands at the lock's path
        Refused,  // the file cannot be made or locked there (read-only, full, not ours)
    };
    struct Problem {
        Failure failure = Failure::Busy;
        // For a message: what stands there instead ("a folder", "a named pipe"...), or the
        // system's word for why it was refused ("Permission denied"...).
        std::string detail;
        int error = 0; // Refused: the system's error number
    };

    // Tries at once and then every few milliseconds until `wait` has passed. The file is made if
    // it is not there; it holds the holder's process number, program and host name.
    static std::optional<LockFile> take(const std::filesystem::path& path, std::chrono::milliseconds wait,
                                        Problem& problem);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    // Removes the file, then lets the lock go.
    ~LockFile();

private:
    LockFile(std::filesystem::path path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    void release();

    std::filesystem::path m_path;
    int m_fd = -1;
};

} // namespace quintabble
