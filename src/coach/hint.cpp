/*
 * Builds the coach's hint from a strategy table and a snapshot of the player's turn. hintAt reads
 * the column and asks a TurnAdvisor for the expected total; once dice are on the table, it also
 * asks for ranked choices and keeps the best few. heldFirst then turns the best choice's kept
 * faces into marks on particular dice, preferring dice the player already holds.
 */
#include "coach/hint.h"

#include <algorithm>

namespace quintabble::coach {

std::optional<Hint> hintAt(const StrategyTable& table, const TurnPoint& point) {
    const ColumnReading column = readColumn(point.column);
    if (!column.problem.empty() || column.state.finished()) return std::nullopt;
    const TurnAdvisor advisor(table, column);

    Hint hint;
    hint.expected = advisor.expected();
    // Before the first roll the hint stays Kind::FirstRoll, with only the turn's expected total
    // and no options.
    if (!point.rollingOver && point.rollsMade <= 0) return hint;
    // point.dice counts its dice from 1, while the hint's dice start at 0.
    for (int d = 1; d <= kDice; ++d) hint.dice[d - 1] = point.dice[d];
    hint.kind = point.rollingOver ? Hint::Kind::Line : Hint::Kind::Keep;
    // Choosing a line is asked of the advisor as roll 3.
    hint.roll = point.rollingOver ? 3 : point.rollsMade;
    std::vector<Choice> choices = advisor.choices(hint.dice, hint.roll);
    if (choices.empty()) return std::nullopt;
    choices.resize(std::min<std::size_t>(choices.size(), kHintChoices));
    hint.options = choices;
    hint.expected = choices.front().expected;
    hint.keep = heldFirst(hint.dice, choices.front().hold, point.held);
    hint.line = choices.front().line;
    return hint;
}

Hold heldFirst(const Dice& dice, const Hold& keep, const Arr1<bool, kDice>& held) {
    // How many dice of each face are worth keeping; the held ones of a face are marked first.
    std::array<int, kFaces + 1> wanted{};
    // For example, dice 6 6 3 2 6 with the first two sixes kept give wanted[6] = 2, since only the
    // count per face matters.
    for (int d = 0; d < kDice; ++d) wanted[dice[d]] += keep[d] ? 1 : 0;
    Hold marks{};
    // The held pass comes first: if the third six is held, it takes one of the two marks and an
    // unheld six takes the other.
    for (const bool heldPass : {true, false})
        for (int d = 0; d < kDice; ++d)
            if (held[d + 1] == heldPass && !marks[d] && wanted[dice[d]] > 0) {
                marks[d] = true;
                --wanted[dice[d]];
            }
    return marks;
}

} // namespace quintabble::coach
