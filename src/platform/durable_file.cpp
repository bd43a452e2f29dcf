#include "platform/durable_file.h"

#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace quintabble {

namespace {

std::string why(int error) { return std::generic_category().message(error); }

} // namespace

std::string writeDurably(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (const std::string other = otherThanAFile(path); !other.empty() && other != "a symbolic link")
        return path.string() + " is " + other;
    // The new file is this process's own, so two copies never write into each other's.
    std::filesystem::path fresh = path;
    fresh += ".new-" + std::to_string(::getpid());
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return folder.string() + ": " + why(errno);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(fresh.c_str());
        return fresh.string() + ": " + why(written ? errno : writeError);
    }
    if (::rename(fresh.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(fresh.c_str());
        return path.string() + ": " + why(renameError);
    }
    // The rename lasts through a power cut once the folder is on the disk too.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

DurableFile::DurableFile(std::filesystem::path path, std::function<void(const std::string&)> failed)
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
