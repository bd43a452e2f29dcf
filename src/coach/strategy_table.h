#pragma once
// The strategy table: for every state a column can reach between turns, the points still to come
// when every later decision is the one that makes the column's expected final grand total
// highest. It is built backwards from the full card, a layer of scored lines at a time, each turn
// solved over its three rolls (turn_solver.h).
//
// The table is kept in a file that carries its format, a fingerprint of the scoring rules it was
// built for and a checksum; a file that fails any check is never used, and loadOrCompute builds
// the table again and rewrites the file.

#include "coach/card_state.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace quintabble::coach {

// The name of the table's file in the program's cache folder.
constexpr const char* kTableFileName = "strategy.table";

struct BuildOptions {
    int threads = 1;
    // Share of the work done, 0 to 1, called now and then on the thread that builds.
    std::function<void(double)> progress;
    // Set it to give up: the build then returns nothing.
    const std::atomic<bool>* stop = nullptr;
};

class StrategyTable {
public:
    static std::optional<StrategyTable> compute(const BuildOptions& options = {});

    // Nothing when the file is missing, damaged, of another format or made for other rules, or
    // not a regular file at all (a named pipe there is never waited on).
    static std::optional<StrategyTable> load(const std::filesystem::path& file);
    // Written whole under a temporary name beside the file and then renamed over it, so a reader
    // never sees half a table; temporary files that an interrupted write left go first. A link is
    // replaced itself; a folder, a pipe or a device there is left alone. False when it could not
    // be written.
    bool save(const std::filesystem::path& file) const;

    enum class Origin { Loaded, Computed };
    struct Found;
    // The table in `file`, or, when that cannot be trusted, a new one, saved to `file` if it can
    // be (else it is kept in memory only).
    static std::optional<Found> loadOrCompute(const std::filesystem::path& file, const BuildOptions& options = {});

    // Can a game reach this state between turns?
    static bool reachable(const CardState& state);
    static long reachableStates();

    // The expected points still to come from the start of a turn in a reachable state.
    double value(const CardState& state) const { return m_values[static_cast<std::size_t>(state.index())]; }

private:
    std::vector<float> m_values; // by CardState::index(); states no game reaches hold NaN
};

struct StrategyTable::Found {
    StrategyTable table;
    Origin origin;
    bool saved; // a computed table was written to the file
};

} // namespace quintabble::coach
