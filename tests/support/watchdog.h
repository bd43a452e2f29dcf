#pragma once
// A step of a test that must come to an end: a read that waits on a named pipe for ever, a lock
// that is never let go. Should the step still run when its time is up, the test program says which
// step hung and ends at once with a failure, instead of hanging until CTest gives up on it.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace quintabble::test {

class Watchdog {
public:
    explicit Watchdog(std::string step, std::chrono::seconds limit = std::chrono::seconds(30))
        : m_step(std::move(step)), m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, limit, [this] { return m_finished; })) return;
              std::fprintf(stderr, "\nHUNG: \"%s\" did not end within %lld s\n", m_step.c_str(),
                           static_cast<long long>(limit.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string m_step;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace quintabble::test
