#pragma once
// The high-score table: how many games each side has won, and the sixteen best grand totals with
// the name and date of each, best first. Every value is kept as the text that is shown and stored;
// a score counts by its leading decimal number, 0 for "".

#include <array>
#include <string>

namespace quintabble {

constexpr int kTableEntries = 16;

struct ScoreEntry {
    std::string name;  // what the user typed, or "PC"
    std::string date;  // the day the entry was made, in the system's short-date format
    std::string score; // a grand total as plain decimal digits

    bool operator==(const ScoreEntry&) const = default;
};

struct ScoreTable {
    std::string MeGamesWon = "0";
    std::string PCGamesWon = "0";
    std::array<ScoreEntry, kTableEntries> entries{};
    // Entries made while the high-score screen has been open; they are shown in green.
    std::array<bool, kTableEntries> isNew{};

    bool operator==(const ScoreTable&) const = default;

    // The value a total has to beat to enter: the last entry's, 0 while it is empty.
    long lastValue() const;

    // Places an entry below every entry of the same or a higher score; the last entry drops out.
    // Only call it with a score that beats lastValue(). Returns the place taken.
    int InsertRow(const std::string& name, const std::string& date, const std::string& score);

    // Both counters back to "0", every entry empty.
    void clear();
};

} // namespace quintabble
