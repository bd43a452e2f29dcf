/*
 * Loads or builds the strategy table on a thread of its own, and reports progress in thousandths
 * and readiness through onChange. The destructor asks the build to stop and then waits for it.
 */
#include "coach/table_loader.h"

namespace quintabble::coach {

TableLoader::TableLoader(std::filesystem::path file, int threads) : m_file(std::move(file)), m_threads(threads) {}

TableLoader::~TableLoader() {
    // The flag is set before the join so that a running build gives up, rather than the destructor
    // waiting for all of it.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void TableLoader::start() {
    // Later calls do nothing, so only one thread is ever started.
    if (m_started) return;
    m_started = true;
    m_thread = std::thread([this] { run(); });
}

void TableLoader::run() {
    BuildOptions options;
    options.threads = m_threads;
    options.stop = &m_stop;
    options.progress = [this](double share) {
        m_building = true;
        const int thousandths = static_cast<int>(share * 1000);
        // onChange fires only when the thousandths change, so a share of 0.0123 and then 0.0128
        // both give 12, and the second is not reported.
        if (thousandths == m_progress.exchange(thousandths)) return;
        if (onChange) onChange();
    };
    std::optional<StrategyTable::Found> found = StrategyTable::loadOrCompute(m_file, options);
    if (!found) return; // stopped
    m_table = std::move(found->table);
    m_progress = 1000;
    // The release store comes after m_table is set, so a reader that acquires m_ready sees the
    // table.
    m_ready.store(true, std::memory_order_release);
    if (onChange) onChange();
}

} // namespace quintabble::coach
