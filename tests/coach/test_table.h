#pragma once
// The strategy table the coach tests share: the file the test run's first step builds afresh
// (the "coach_table" fixture), or built here when a test program runs on its own.

#include "coach/strategy_table.h"

namespace quintabble::testing {

inline const coach::StrategyTable& testTable() {
    static const coach::StrategyTable table =
        std::move(coach::StrategyTable::loadOrCompute(QUINTABBLE_TEST_TABLE)->table);
    return table;
}

} // namespace quintabble::testing
