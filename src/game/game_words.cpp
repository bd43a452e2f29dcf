/*
 * Turns dice, holds, scored lines and totals into plain sentences for a player who follows the
 * game by ear, and strips the message lines' decoration. Each function builds its text from values
 * alone, with no state of its own.
 */
#include "game/game_words.h"

#include "scoring/line_scoring.h"

#include <vector>

namespace quintabble {

namespace {
// Index 0 is empty so that a face indexes its word directly; faceWord gives an empty view for any
// face outside 1..6.
constexpr std::string_view kFaceWords[] = {"", "one", "two", "three", "four", "five", "six"};

// "2", "2 and 3", "1, 2 and 3".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each item after the first gets a separator, and the last gets " and ": with three items,
        // i=1 adds ", " and i=2 adds " and ".
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}
} // namespace

std::string_view faceWord(int face) { return face >= 1 && face <= 6 ? kFaceWords[face] : std::string_view(); }

std::string spokenLine(std::string_view message) {
    std::string text;
    for (const char c : message) {
        if (c == '*') continue;
        // Skips the asterisks, leading spaces and any space after a space, so "*****     YOU  WIN
        // *****" builds "YOU WIN " before the trailing space is cut.
        if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
        text += c;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string facesText(const DiceValues& dice) {
    std::string text;
    for (int d = 1; d <= kDice; ++d) {
        if (d > 1) text += ", ";
        text += std::to_string(dice[d]);
    }
    return text;
}

std::string rolledSentence(Side side, const DiceValues& dice) {
    return (side == Side::PC ? "PC rolled " : "You rolled ") + facesText(dice);
}

std::string keptSentence(const DiceValues& dice, const Arr1<bool, kDice>& held) {
    std::vector<std::string> kept;
    for (int d = 1; d <= kDice; ++d)
        if (held[d]) kept.push_back(std::to_string(dice[d]));
    // With no die held there is no sentence.
    if (kept.empty()) return {};
    if (kept.size() == kDice) return "PC keeps all five";
    std::string text = "PC keeps ";
    for (std::size_t i = 0; i < kept.size(); ++i) text += (i > 0 ? ", " : "") + kept[i];
    return text;
}

std::string holdSentence(int die, int face, bool held) {
    return "Die " + std::to_string(die) + ": " + std::string(faceWord(face)) + (held ? ", held" : ", not held");
}

std::string diceSummary(const DiceValues& dice, const Arr1<bool, kDice>& held) {
    std::vector<std::string> kept;
    for (int d = 1; d <= kDice; ++d)
        if (held[d]) kept.push_back(std::to_string(d));
    std::string text = facesText(dice);
    // Held dice are named by position, not face: dice 1 and 3 held ends "; dice 1 and 3 held", and
    // none held leaves the faces alone.
    if (kept.size() == kDice) return text + "; all held";
    if (kept.size() == 1) return text + "; die " + kept.front() + " held";
    if (!kept.empty()) text += "; dice " + listed(kept) + " held";
    return text;
}

std::string previewText(const Column& before, const DiceValues& dice, int row) {
    const ScoredLine scored = scoreLine(before, dice, row);
    std::string text = "scores " + std::to_string(scored.lineScore);
    if (scored.extraBonus) text += " and " + std::to_string(scored.extraBonus) + " for the extra Quintabble";
    // The bonus is named only when this line first fills it: empty before, filled in the column
    // scoreLine returns.
    if (before[Row::UpperBonus].empty() && !scored.column[Row::UpperBonus].empty())
        text += " and the bonus of " + std::to_string(kUpperBonus);
    return text;
}

std::string finalTotals(const Scorecard& card) {
    return "Final totals: you " + std::to_string(card.UserScore[kRows].value()) + ", PC " +
           std::to_string(card.PCScore[kRows].value());
}

} // namespace quintabble
