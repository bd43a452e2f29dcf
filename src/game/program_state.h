#pragma once
// Values shared by the whole program: the result of a finished game on its way to the
// high-score screen, the name last typed for a high score, and the game's pace.

#include "game/pace.h"

#include <string>

namespace quintabble {

struct ProgramState {
    // The result of the last finished game, waiting for the high-score screen; "" when none.
    std::string UserFinal;
    std::string PCFinal;
    // The last name typed for a high score in this run.
    std::string LastEnteredName;
    // How long the game's pauses and animations take; read at every pause.
    Pace pace = Pace::Normal;
};

} // namespace quintabble
