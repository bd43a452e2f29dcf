/*
 * Fills and resets the sixteen places of ScoreTable, comparing scores by valueOf() on their text.
 */
#include "highscores/score_table.h"

#include "scoring/scorecard.h"

namespace quintabble {

long ScoreTable::lastValue() const { return valueOf(entries[kTableEntries - 1].score); }

int ScoreTable::InsertRow(const std::string& name, const std::string& date, const std::string& score) {
    const long value = valueOf(score);
    int pos = 0;
    while (pos < kTableEntries - 1 && valueOf(entries[pos].score) >= value) ++pos;
    for (int i = kTableEntries - 1; i > pos; --i) {
        entries[i] = entries[i - 1];
        isNew[i] = isNew[i - 1];
    }
    entries[pos] = ScoreEntry{name, date, score};
    isNew[pos] = true;
    return pos;
}

void ScoreTable::clear() {
    MeGamesWon = std::string(1, '0');
    PCGamesWon = std::string(1, '0');
    entries.fill(ScoreEntry{});
    isNew.fill(false);
}

} // namespace quintabble
