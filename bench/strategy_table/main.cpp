// The coach's strategy table: processor and elapsed time to build it on THREADS threads (medians
// of RUNS builds), and the time to load it back from its file, with the file's size and a new
// card's expected final total.
//
// Usage: quintabble-strategy-table [RUNS] [THREADS] [SCRATCH_FILE]

#include "coach/strategy_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

using namespace quintabble::coach;

namespace {

struct Times {
    double processor;
    double elapsed;
};

template <class Work> Times measure(Work work) {
    const std::clock_t cpu = std::clock();
    const auto wall = std::chrono::steady_clock::now();
    work();
    return {double(std::clock() - cpu) / CLOCKS_PER_SEC,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    BuildOptions options;
    options.threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const std::filesystem::path file = argc > 3 ? argv[3] : "strategy-table-bench.table";

    std::optional<StrategyTable> table;
    std::vector<double> processor, elapsed, loads;
    for (int run = 0; run < runs; ++run) {
        const Times t = measure([&] { table = StrategyTable::compute(options); });
        processor.push_back(t.processor);
        elapsed.push_back(t.elapsed);
    }
    if (!table || !table->save(file)) return 1;
    for (int run = 0; run < runs; ++run)
        loads.push_back(measure([&] {
                            if (!StrategyTable::load(file)) std::exit(1);
                        }).elapsed);
    std::printf("reachable states:         %ld\n", StrategyTable::reachableStates());
    std::printf("new card, expected total: %.4f\n", table->value(CardState{}));
    std::printf("build, %d thread(s):       %.3f s processor time, %.3f s elapsed (medians of %d)\n", options.threads,
                median(processor), median(elapsed), runs);
    std::printf("load from file:           %.1f ms elapsed (%ju bytes)\n", 1000 * median(loads),
                static_cast<std::uintmax_t>(std::filesystem::file_size(file)));
    std::filesystem::remove(file);
    return 0;
}
