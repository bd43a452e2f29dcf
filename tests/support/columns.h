#pragma once
// Scorecard columns for tests, written as the lines that are filled.

#include "scoring/scorecard.h"

#include <initializer_list>
#include <utility>

namespace quintabble::testing {

// A column with the given lines filled and every other line open.
inline Column filledColumn(std::initializer_list<std::pair<int, const char*>> filled) {
    Column column{};
    for (const auto& [line, text] : filled) column[line] = text;
    return column;
}

// Every scorable line but those given filled with "0".
inline Column allFilledBut(std::initializer_list<int> open) {
    Column column{};
    for (const int r : kScorableLines) column[r] = "0";
    for (const int r : open) column[r] = "";
    return column;
}

inline int filledLines(const Column& column) {
    int n = 0;
    for (const int r : kScorableLines) n += column[r].empty() ? 0 : 1;
    return n;
}

} // namespace quintabble::testing
