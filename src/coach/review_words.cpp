/*
 * Turns turn records and judged turns into the review's text: the dice kept and the line scored
 * with its bonuses, the best choices, costs and dice. Played parts are joined with " › ", and best
 * choices with " | ".
 */
#include "coach/review_words.h"

#include "coach/coach_words.h"
#include "scoring/line_scoring.h"
#include "scoring/row_captions.h"

#include <algorithm>

namespace quintabble::coach {
namespace {

constexpr const char* kSeparator = " \u203a ";

// The separator goes before every part but the first; an empty list gives an empty string.
std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : std::string()) + parts[i];
    return out;
}

std::string keptText(const Dice& dice, const Hold& hold) {
    const std::string faces = keptFaces(dice, hold);
    // A hold that keeps no die reads "none" rather than an empty part.
    return faces.empty() ? "none" : faces;
}

bool allKept(const Hold& hold) {
    return std::all_of(hold.begin(), hold.end(), [](bool h) { return h; });
}

DiceValues values(const Dice& dice) {
    DiceValues v{};
    // DiceValues is filled from index 1 on, so index 0 stays zero.
    std::copy(dice.begin(), dice.end(), v.begin() + 1);
    return v;
}

} // namespace

std::string playedText(const TurnRecord& turn) {
    std::vector<std::string> parts;
    // Holds that keep all five are skipped, since standing adds nothing to the line that follows;
    // k is bounded by both lists.
    for (std::size_t k = 0; k < turn.holds.size() && k < turn.rolls.size(); ++k)
        if (!allKept(turn.holds[k])) parts.push_back(keptText(turn.rolls[k], turn.holds[k]));
    if (turn.line == 0) return join(parts, kSeparator);
    // The points are worked out again from the column before the turn and the last roll, which
    // yields the line score, any extra bonus and the column after it.
    const ScoredLine scored = scoreLine(turn.before, values(turn.finalDice()), turn.line);
    std::string line = std::string(kRowCaption[turn.line]) + " " + std::to_string(scored.lineScore);
    if (scored.extraBonus) line += " +" + std::to_string(scored.extraBonus);
    // The upper bonus is shown only for the turn whose scoring filled the UpperBonus row, which
    // was still empty before it.
    if (turn.before[Row::UpperBonus].empty() && !scored.column[Row::UpperBonus].empty())
        line += " +" + std::to_string(kUpperBonus);
    parts.push_back(line);
    return join(parts, kSeparator);
}

std::string bestText(const JudgedTurn& turn) {
    std::vector<std::string> parts;
    // Points at the decision just before, if that one was standing; for example, "none" after roll
    // 1, then "stand: THREES" after roll 2, then THREES again on the same dice gives "none |
    // stand: THREES".
    const JudgedDecision* stood = nullptr;
    for (const JudgedDecision& d : turn.decisions) {
        if (d.roll == 3) {
            // Standing on the same dice already named the line.
            if (!(stood && stood->dice == d.dice && stood->best.line == d.best.line))
                parts.push_back(kRowCaption[d.best.line]);
        } else if (allKept(d.best.hold)) {
            parts.push_back(std::string("stand: ") + kRowCaption[d.best.line]);
            stood = &d;
        } else {
            parts.push_back(keptText(d.dice, d.best.hold));
            // Only a stand directly before the line can drop it.
            stood = nullptr;
        }
    }
    return join(parts, " | ");
}

// A negative cost shows as 0.
std::string costText(double cost) { return expectedText(std::max(cost, 0.0)); }

std::string diceText(const Dice& dice) { return keptFaces(dice, {true, true, true, true, true}); }

} // namespace quintabble::coach
