#pragma once
// The game's pace, which the player chooses on the Options screen: every pause and animation as
// long as the game was made with (normal), at a quarter of that (fast), or fast with the
// computer's turn shown at once (instant). The pace changes only how long things take: never a
// die, a decision or the order of anything.

#include <string_view>

namespace quintabble {

enum class Pace { Normal, Fast, Instant };

// The share of each pause that is taken, in the computer's turn (`computersTurn`) or elsewhere.
constexpr double paceFactor(Pace pace, bool computersTurn) {
    switch (pace) {
    case Pace::Normal: return 1.0;
    case Pace::Fast: return 0.25;
    case Pace::Instant: return computersTurn ? 0.0 : 0.25;
    }
    return 1.0;
}

// The names the settings keep: "normal", "fast", "instant". Anything else reads as normal.
constexpr std::string_view paceName(Pace pace) {
    switch (pace) {
    case Pace::Fast: return "fast";
    case Pace::Instant: return "instant";
    case Pace::Normal: break;
    }
    return "normal";
}
constexpr Pace paceNamed(std::string_view name) {
    if (name == "fast") return Pace::Fast;
    if (name == "instant") return Pace::Instant;
    return Pace::Normal;
}

} // namespace quintabble
