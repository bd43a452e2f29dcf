#pragma once
// Line scoring as a function of values: the five dice scored on one line of a column give a new
// column (the line, the extra five-of-a-kind bonus, the upper bonus and every total rewritten),
// the points of the line, the extra bonus and the message texts. The game screen's `CalcScore`
// runs it on the scoring player's column; tools and tests call it directly.

#include "scoring/hand.h"
#include "scoring/scorecard.h"

#include <optional>
#include <string>
#include <string_view>

namespace quintabble {

// The words the score messages spell the faces with: "ONES", "TWOS", ... "SIXES".
inline constexpr Arr1<std::string_view, kFaces> NumberWord{"", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};
inline constexpr Arr1<std::string_view, kFaces> PluralSuffix{"", "S", "S", "S", "S", "S", "ES"};

inline constexpr const char* kExtraBonusMessage = "PLUS 100 FOR EXTRA QUINTABBLE";

// What one scoring pass gives.
struct ScoredLine {
    Column column;        // the column with the line scored and every total rewritten
    FaceCounts faceCount; // how many dice show each face
    int line = 0;         // the line scored
    int lineScore = 0;    // the points written on it
    int extraBonus = 0;   // 100 when this pass added an extra bonus to the five-of-a-kind line
    // The score message, for message line 2: "SCORE  9 FOR THREE THREES".
    std::string scoreMessage() const;
    // The same message written into `out`, which keeps its room from one pass to the next.
    void writeScoreMessage(std::string& out) const;
    // The extra-bonus message, for message line 3, only when the extra bonus was earned (the
    // line is never cleared).
    std::optional<std::string> bonusMessage() const;
};

// Scores the dice on `line` (a scorable line, open in `column`) of `column`.
ScoredLine scoreLine(const Column& column, const DiceValues& dice, int line);

} // namespace quintabble
