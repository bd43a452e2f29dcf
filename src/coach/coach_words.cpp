/*
 * Puts the coach's numbers and choices into the words the player reads: an expected total to one
 * decimal, the faces of the dice kept, one choice as an instruction, and a whole hint built from
 * the best option followed by the others in the order they are given.
 */
#include "coach/coach_words.h"

#include "scoring/row_captions.h"

#include <algorithm>
#include <cstdio>

namespace quintabble::coach {

std::string expectedText(double expected) {
    char text[32];
    // One decimal, rounded by printf: 245.36 becomes "245.4".
    std::snprintf(text, sizeof text, "%.1f", expected);
    return text;
}

std::string keptFaces(const Dice& dice, const Hold& hold) {
    std::string faces;
    for (int d = 0; d < kDice; ++d) {
        if (!hold[d]) continue;
        if (!faces.empty()) faces += ' ';
        faces += std::to_string(dice[d]);
    }
    return faces;
}

std::string choiceText(const Dice& dice, const Choice& choice, bool rollingOver) {
    const std::string line = choice.line != 0 ? kRowCaption[choice.line] : "";
    // After the last roll only the line counts; the hold is not read.
    if (rollingOver) return "score " + line;
    const auto kept = std::count(choice.hold.begin(), choice.hold.end(), true);
    if (kept == 0) return "roll all five again";
    // All five kept with no line named: standing on the roll, the line chosen afterwards.
    if (kept == kDice) return line.empty() ? "keep all five" : "keep all five and score " + line;
    return "keep " + keptFaces(dice, choice.hold);
}

std::string hintText(const Hint& hint) {
    // A first-roll hint reads only the expected total and never touches `options`.
    if (hint.kind == Hint::Kind::FirstRoll)
        return "Hint: roll the dice. Expected final total " + expectedText(hint.expected) + ".";
    const bool rollingOver = hint.kind == Hint::Kind::Line;
    // Every other kind needs at least one option, since front() is taken unchecked.
    std::string text = "Hint: " + choiceText(hint.dice, hint.options.front(), rollingOver) +
                       " (marked): expected final total " + expectedText(hint.expected);
    for (std::size_t i = 1; i < hint.options.size(); ++i) {
        // The first runner-up starts a second line; the later ones follow it, separated by
        // semicolons.
        text += i == 1 ? "\nNext best: " : "; ";
        text += choiceText(hint.dice, hint.options[i], rollingOver) + ": " + expectedText(hint.options[i].expected);
    }
    return text;
}

} // namespace quintabble::coach
