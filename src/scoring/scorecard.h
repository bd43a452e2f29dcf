#pragma once
// The scorecard: two columns of 19 text cells that are the only record of the scores.
// Rows 1-6 and 10-16 are scorable lines, open exactly while their text is ""; the other rows are
// totals worked out by line scoring.

#include <array>
#include <string>
#include <string_view>

namespace quintabble {

constexpr int kRows = 19;
// One column, indexed 1..19 (index 0 is unused).
using Column = std::array<std::string, kRows + 1>;

// The leading decimal number of a text, 0 for "" or for a text that starts with no digit.
long valueOf(std::string_view text);
// A number as a cell shows it: plain decimal digits.
std::string cellText(long value);
// A number joined into a message: one leading blank stands for its sign ("SCORE " + N(9) shows
// two blanks before the 9).
std::string N(long value);

constexpr bool isScorableLine(int row) { return (row >= 1 && row <= 6) || (row >= 10 && row <= 16); }
// The thirteen scorable lines in row order.
constexpr std::array<int, 13> kScorableLines{1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

inline bool isOpen(const Column& column, int row) { return column[row].empty(); }

struct Scorecard {
    Column UserScore;
    Column PCScore;

    // Start of every game: all 38 cells empty.
    void blank() {
        UserScore.fill("");
        PCScore.fill("");
    }
};

} // namespace quintabble
