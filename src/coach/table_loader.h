#pragma once
// The strategy table for a program that must not wait for it: read from its file, or built again
// when the file cannot be trusted, on a thread of its own, started the first time it is asked
// for. A build under way gives up when the loader is stopped or destroyed, so closing the program
// never waits for it.

#include "coach/strategy_table.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace quintabble::coach {

class TableLoader {
public:
    explicit TableLoader(std::filesystem::path file, int threads = 1);
    // Stops a build under way and waits for the thread.
    ~TableLoader();
    TableLoader(const TableLoader&) = delete;
    TableLoader& operator=(const TableLoader&) = delete;

    // Called on the loader's thread whenever the progress moves on and once the table is there.
    // Set it before start().
    std::function<void()> onChange;

    // Starts the work; later calls do nothing.
    void start();
    bool started() const { return m_started; }
    // Asks a build under way to give up; the table then never comes.
    void stop() { m_stop = true; }

    // The table, once it is there; null until then.
    const StrategyTable* table() const { return m_ready.load(std::memory_order_acquire) ? &*m_table : nullptr; }
    // The file could not be used and the table is being built.
    bool building() const { return m_building; }
    // The share of a build done, 0 to 1; 1 once the table is there.
    double progress() const { return m_progress.load() / 1000.0; }

private:
    void run();

    std::filesystem::path m_file;
    int m_threads;
    bool m_started = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_building{false};
    std::atomic<int> m_progress{0}; // thousandths
    std::optional<StrategyTable> m_table;
    std::thread m_thread;
};

} // namespace quintabble::coach
