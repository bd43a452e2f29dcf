#include "platform/lock_file.h"

#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace quintabble {

namespace {

// A lock that another copy holds is tried again this often: a copy that writes one table after
// the other holds it for a few milliseconds at a time, and a longer pause would miss the moments
// between.
constexpr auto kRetry = std::chrono::milliseconds(2);

// The holder, for whoever looks at the file: process number, program and host, a line each.
std::string holder() {
    std::string program;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) program = self.filename().string();
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    return std::to_string(::getpid()) + "\n" + program + "\n" + host + "\n";
}

} // namespace

std::optional<LockFile> LockFile::take(const std::filesystem::path& path, std::chrono::milliseconds wait,
                                       Problem& problem) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Only a regular file is opened. One that turns into something else between the look and
        // the open is found out by fstat below; the open itself never waits (O_NONBLOCK), nor
        // follows a link.
        if (const std::string other = otherThanAFile(path); !other.empty()) {
            problem = {Failure::NotAFile, other};
            return std::nullopt;
        }
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0) {
            const int error = errno;
            if (const std::string other = otherThanAFile(path); !other.empty())
                problem = {Failure::NotAFile, other};
            else
                problem = {Failure::Refused, std::generic_category().message(error), error};
            return std::nullopt;
        }
        LockFile candidate(path, fd);
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            candidate.m_path.clear(); // not ours to remove
            problem = {Failure::NotAFile, "not a regular file"};
            return std::nullopt;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The copy that held it before may have removed the file between our open and our
            // lock: only a lock on the file that stands at the path counts.
            struct stat standing {};
            if (::lstat(path.c_str(), &standing) == 0 && standing.st_dev == opened.st_dev &&
                standing.st_ino == opened.st_ino) {
                // Who holds it is for people to read; the lock holds without it (a full disk).
                const std::string who = holder();
                const bool told = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, who.data(), who.size(), 0) > 0;
                static_cast<void>(told);
                return candidate;
            }
            candidate.m_path.clear();
            continue;
        }
        const int error = errno;
        candidate.m_path.clear();
        if (error != EWOULDBLOCK && error != EINTR) {
            problem = {Failure::Refused, std::generic_category().message(error), error};
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            problem = {Failure::Busy, {}};
            return std::nullopt;
        }
        std::this_thread::sleep_for(kRetry);
    }
}

LockFile::LockFile(LockFile&& other) noexcept : m_path(std::move(other.m_path)), m_fd(other.m_fd) {
    other.m_path.clear();
    other.m_fd = -1;
}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        release();
        m_path = std::move(other.m_path);
        m_fd = other.m_fd;
        other.m_path.clear();
        other.m_fd = -1;
    }
    return *this;
}

LockFile::~LockFile() { release(); }

void LockFile::release() {
    if (m_fd < 0) return;
    // Removed while still locked, so that nobody takes a lock on a file that is on its way out:
    // a copy that opened it meanwhile finds it gone once it has the lock, and opens it anew.
    if (!m_path.empty()) ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace quintabble
