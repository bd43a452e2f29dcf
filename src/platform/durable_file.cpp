#include "platform/durable_file.h"

#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quintabble {

namespace fs = std::filesystem;

namespace {

std::string why(int error) { return std::generic_category().message(error); }

DurableWrite failed(int error, const fs::path& where) { return {false, {}, error, where.string() + ": " + why(error)}; }

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether `name` is that of a new file beside the file named `file`: "<file>.new-<digits>", or
// "<file>.<digits>.new".
bool isTemporaryName(std::string_view name, std::string_view file) {
    if (name.size() <= file.size() + 1 || name.substr(0, file.size()) != file || name[file.size()] != '.') return false;
    name.remove_prefix(file.size() + 1);
    constexpr std::string_view ahead = "new-", behind = ".new";
    if (name.substr(0, ahead.size()) == ahead) return allDigits(name.substr(ahead.size()));
    return name.size() > behind.size() && name.substr(name.size() - behind.size()) == behind &&
           allDigits(name.substr(0, name.size() - behind.size()));
}

// One try at the new file and its rename. `lost` is set when another copy's sweep took the new
// file for a stale one in the moment between its making and its lock, so that a second try is worth it.
DurableWrite writeBeside(const fs::path& path, const fs::path& folder, std::string_view bytes, bool& lost) {
    // The new file is this process's own, so two copies never write into each other's (O_EXCL:
    // never one that exists, nor a link).
    fs::path fresh = path;
    fresh += ".new-" + std::to_string(::getpid());
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return failed(errno, folder);
    // Locked at once, so that no other copy takes it for one left by a write cut short. (Where the
    // file system has no such locks, it is written all the same.)
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Another copy's sweep holds it, and removes it.
        lost = true;
        ::close(fd);
        return failed(EWOULDBLOCK, fresh);
    }
    errno = 0;
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = written ? 0 : errno != 0 ? errno : EIO;
    // Renamed while still locked: once the lock goes, the new file is the file. (Closing it can
    // tell nothing more once it is on the disk.)
    if (written && ::rename(fresh.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
        lost = error == ENOENT;
    }
    if (!written) ::unlink(fresh.c_str());
    ::close(fd);
    if (!written) return failed(error, fresh);
    return {true, {}, 0, {}};
}

} // namespace

void removeStaleTemporaries(const fs::path& path) {
    const std::string file = path.filename().string();
    std::error_code error;
    const fs::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!isTemporaryName(entry.path().filename().string(), file)) continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

DurableWrite writeFileDurably(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return failed(error.value(), folder);
    if (std::string other = otherThanAFile(path); !other.empty() && other != "a symbolic link")
        return {false, other, 0, path.string() + " is " + other};
    removeStaleTemporaries(path);
    bool lost = false;
    DurableWrite result = writeBeside(path, folder, bytes, lost);
    if (lost) result = writeBeside(path, folder, bytes, lost);
    if (!result) return result;
    // The rename lasts through a power cut once the folder is on the disk too.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return result;
}

std::string writeDurably(const fs::path& path, std::string_view bytes) { return writeFileDurably(path, bytes).message; }

DurableFile::DurableFile(fs::path path, std::function<void(const std::string&)> failed)
    : m_path(std::move(path)), m_failed(std::move(failed)), m_thread([this] { run(); }) {}

DurableFile::~DurableFile() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void DurableFile::write(std::string bytes) {
    {
        std::lock_guard lock(m_mutex);
        m_next.emplace(std::move(bytes));
    }
    m_wake.notify_one();
}

void DurableFile::remove() {
    {
        std::lock_guard lock(m_mutex);
        m_next.emplace(std::nullopt);
    }
    m_wake.notify_one();
}

void DurableFile::flush() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_next && !m_busy; });
}

void DurableFile::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_next || m_stopping; });
        if (!m_next) return; // stopping, with nothing left to do
        std::optional<std::string> job = std::move(*m_next);
        m_next.reset();
        m_busy = true;
        lock.unlock();
        std::string failure;
        if (job) {
            failure = writeDurably(m_path, *job);
        } else if (::unlink(m_path.c_str()) != 0 && errno != ENOENT) {
            failure = m_path.string() + ": " + why(errno);
        }
        // Told before the write counts as done, so that whoever flushes has heard of it.
        const bool tell = !failure.empty() && !m_failing;
        m_failing = !failure.empty();
        if (tell && m_failed) m_failed(failure);
        lock.lock();
        m_busy = false;
        m_done.notify_all();
    }
}

} // namespace quintabble
