/*
 * Works out the coach's hint for the decision the player is asked for, and puts it into words.
 * hintFor reads the player's column, has a coach::TurnAdvisor rank the choices for the dice and
 * roll at hand, keeps the best kHintChoices and marks the best keep on the dice through heldFirst.
 * hintText then builds the text from choiceText, keptFaces and expectedText, and nothing here
 * writes to the game.
 */
#include "game/hint.h"

#include "game/row_captions.h"

#include <algorithm>
#include <cstdio>

namespace quintabble {

std::optional<Hint> hintFor(const Game& game, const coach::StrategyTable& table) {
    if (!game.playerToDecide()) return std::nullopt;
    const GameScreenModel& m = game.model();
    const bool rollingOver = game.choosingLine();
    // While a line is chosen the column shows its preview; the column as it was is kept aside.
    const coach::ColumnReading column = coach::readColumn(rollingOver ? m.UserCard : m.card.UserScore);
    if (!column.problem.empty() || column.state.finished()) return std::nullopt;
    const coach::TurnAdvisor advisor(table, column);

    Hint hint;
    hint.expected = advisor.expected();
    // Before the first roll RollCount is still 1, so the hint keeps kind FirstRoll and carries
    // only the turn's expected total.
    if (!rollingOver && m.RollCount <= 1) return hint;
    for (int d = 1; d <= kDice; ++d) hint.dice[d - 1] = m.DiceValue[d];
    hint.kind = rollingOver ? Hint::Kind::Line : Hint::Kind::Keep;
    // RollCount is the roll being waited for, so dice shown before the second roll come from roll
    // 1; once the rolling is over, 3 is passed even when the player stood early.
    hint.roll = rollingOver ? 3 : m.RollCount - 1;
    std::vector<coach::Choice> choices = advisor.choices(hint.dice, hint.roll);
    if (choices.empty()) return std::nullopt;
    choices.resize(std::min<std::size_t>(choices.size(), kHintChoices));
    hint.options = choices;
    // The ranked choices come best first, so the first one's expected total replaces the turn's.
    hint.expected = choices.front().expected;
    hint.keep = heldFirst(hint.dice, choices.front().hold, m.Held);
    hint.line = choices.front().line;
    return hint;
}

// Example: dice 5 5 2 5 6, the choice keeps dice 1 and 2 (two fives), and the player holds die 4.
// Two fives are wanted, so the held pass marks die 4 and the other pass marks die 1. `held` is
// indexed from 1, the coach's dice from 0.
coach::Hold heldFirst(const coach::Dice& dice, const coach::Hold& keep, const Arr1<bool, kDice>& held) {
    // How many dice of each face are worth keeping; the held ones of a face are marked first.
    std::array<int, kFaces + 1> wanted{};
    for (int d = 0; d < kDice; ++d) wanted[dice[d]] += keep[d] ? 1 : 0;
    coach::Hold marks{};
    for (const bool heldPass : {true, false})
        for (int d = 0; d < kDice; ++d)
            if (held[d + 1] == heldPass && !marks[d] && wanted[dice[d]] > 0) {
                marks[d] = true;
                --wanted[dice[d]];
            }
    return marks;
}

std::string expectedText(double expected) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", expected);
    return text;
}

std::string keptFaces(const coach::Dice& dice, const coach::Hold& hold) {
    std::string faces;
    for (int d = 0; d < kDice; ++d) {
        if (!hold[d]) continue;
        if (!faces.empty()) faces += ' ';
        faces += std::to_string(dice[d]);
    }
    return faces;
}

std::string choiceText(const coach::Dice& dice, const coach::Choice& choice, bool rollingOver) {
    const std::string line = choice.line != 0 ? kRowCaption[choice.line] : "";
    if (rollingOver) return "score " + line;
    const auto kept = std::count(choice.hold.begin(), choice.hold.end(), true);
    if (kept == 0) return "roll all five again";
    // All five kept with no line named: standing on the roll, the line chosen afterwards.
    if (kept == kDice) return line.empty() ? "keep all five" : "keep all five and score " + line;
    return "keep " + keptFaces(dice, choice.hold);
}

std::string hintText(const Hint& hint) {
    if (hint.kind == Hint::Kind::FirstRoll)
        return "Hint: roll the dice. Expected final total " + expectedText(hint.expected) + ".";
    const bool rollingOver = hint.kind == Hint::Kind::Line;
    std::string text = "Hint: " + choiceText(hint.dice, hint.options.front(), rollingOver) +
                       " (marked): expected final total " + expectedText(hint.expected);
    for (std::size_t i = 1; i < hint.options.size(); ++i) {
        // The first option is the hint itself; the others follow on a second line, parted by
        // semicolons.
        text += i == 1 ? "\nNext best: " : "; ";
        text += choiceText(hint.dice, hint.options[i], rollingOver) + ": " + expectedText(hint.options[i].expected);
    }
    return text;
}

} // namespace quintabble
