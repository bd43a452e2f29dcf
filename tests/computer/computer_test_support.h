#pragma once
// A game screen with its clock, random numbers and sounds, for driving the computer's turn and
// its rules without a window.

#include "support/game_table.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quintabble::testing {

// A computer column with the given lines filled and every other line open.
inline Column pcColumn(std::initializer_list<std::pair<int, const char*>> filled) {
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

// The two draws that make die `die` come to rest on `face` after a short tumble of four frames:
// dice 2 and 4 tumble backwards through the frame groups, the others forwards.
inline std::vector<double> drawsForFace(int die, int face) {
    static const int groupOfFace[7] = {0, 1, 3, 2, 5, 6, 4}; // inverse of FrameFace
    const int target = groupOfFace[face];
    const bool backward = die == 2 || die == 4;
    int start = backward ? target + 1 : target - 1;
    if (start < 1) start = 6;
    if (start > 6) start = 1;
    return {(start - 1) / 6.0 + 1.0 / 12.0, 0.25};
}

// Draws for a roll of the given dice (die number, face), in die order.
inline std::vector<double> drawsForRoll(std::initializer_list<std::pair<int, int>> dice) {
    std::vector<double> draws;
    for (const auto& [die, face] : dice) {
        const auto two = drawsForFace(die, face);
        draws.insert(draws.end(), two.begin(), two.end());
    }
    return draws;
}

inline std::string heldText(const GameScreenModel& m) {
    std::string s;
    for (int d = 1; d <= kDice; ++d) s += m.Held[d] ? '1' : '0';
    return s;
}

} // namespace quintabble::testing
