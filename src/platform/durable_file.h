#pragma once
// A file written so that a crash or a power cut at any moment leaves either the old contents or
// the new ones whole: the bytes go to a new file beside it, "<name>.new-<process number>", locked
// (flock) while it is written, are flushed to the disk, and the new file is renamed over the old
// one (and the folder flushed, so the rename itself lasts). The game in progress, the high scores
// and the coach's strategy table are all written this way.
//
// A write that was cut short (a kill, a crash, a power cut) leaves its new file behind; the next
// write of the same file removes every such file that no process holds locked, and leaves those
// that another copy of the program is writing to it.
//
// DurableFile runs the writes on a thread of their own, so the caller never waits for the disk.
// Only the newest contents matter: a write handed over while an earlier one is under way replaces
// any that waits behind it. A symbolic link in the file's place is replaced itself; nothing is
// written where a folder, a pipe or a device stands.

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace quintabble {

// What became of a write.
struct DurableWrite {
    bool written = false;
    // Why not: what stands in the file's place ("a folder", "a named pipe"...; see otherThanAFile),
    // or else the system's error number.
    std::string inTheWay;
    int error = 0;
    // Why not, for a message, naming the file or folder concerned; empty when written.
    std::string message;
    explicit operator bool() const { return written; }
};

// Writes `bytes` to `path` as above, at once, on the caller's thread, making its folder if need be.
DurableWrite writeFileDurably(const std::filesystem::path& path, std::string_view bytes);
// The same: "" on success, else why not.
std::string writeDurably(const std::filesystem::path& path, std::string_view bytes);

// Removes the new files beside `path` that writes cut short left behind: regular files named
// "<name>.new-<digits>", or "<name>.<digits>.new" as the high-score save named them before it
// wrote this way, that no process holds locked. Nothing is opened in a way that could wait.
void removeStaleTemporaries(const std::filesystem::path& path);

class DurableFile {
public:
    // `failed`, when given, is called on the writer's thread with why a write or removal failed,
    // once for a run of failures (again only after a write that succeeded).
    explicit DurableFile(std::filesystem::path path, std::function<void(const std::string&)> failed = {});
    // Finishes what was handed over, then stops.
    ~DurableFile();
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // The file is to hold `bytes`.
    void write(std::string bytes);
    // The file is to go.
    void remove();
    // Waits until everything handed over is done.
    void flush();

private:
    void run();

    std::filesystem::path m_path;
    std::function<void(const std::string&)> m_failed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // The next job: contents to write, or nothing for a removal.
    std::optional<std::optional<std::string>> m_next;
    bool m_busy = false;
    bool m_stopping = false;
    bool m_failing = false;
    std::thread m_thread;
};

} // namespace quintabble
