#pragma once
// A file written so that a crash or a power cut at any moment leaves either the old contents or
// the new ones whole: the bytes go to a new file beside it, are flushed to the disk, and the new
// file is renamed over the old one (and the folder flushed, so the rename itself lasts).
//
// Writes run on a thread of their own, so the caller never waits for the disk. Only the newest
// contents matter: a write handed over while an earlier one is under way replaces any that waits
// behind it. A symbolic link in the file's place is replaced itself; nothing is written where a
// folder, a pipe or a device stands.

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quintabble {

// Writes `bytes` to `path` as above, at once, on the caller's thread; "" on success, else why not.
std::string writeDurably(const std::filesystem::path& path, const std::string& bytes);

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
