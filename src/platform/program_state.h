#pragma once
// Values shared by the whole program: the result of a finished game on its way to the
// high-score screen, the name last typed for a high score, the changes of the high-score
// table that could not be written yet, and the game's pace.

#include "platform/pace.h"

#include <string>
#include <vector>

namespace quintabble {

// One change of the high-score table. It is made again, in order, on the table as it stands on the
// disk when the next write reads it, so a change that could not be written waits for that write.
struct ScoreChange {
    enum class Kind { Clear, CountUserWin, CountPCWin, Insert };
    Kind kind;
    // What Insert places, if its score still beats the last entry's: name, date and score.
    std::string name = {};
    std::string date = {};
    std::string score = {};
};

struct ProgramState {
    // The result of the last finished game, waiting for the high-score screen; "" when none.
    std::string UserFinal;
    std::string PCFinal;
    // The last name typed for a high score in this run.
    std::string LastEnteredName;
    // Changes of the high-score table that a write could not put on the disk: the table shown
    // keeps them, the next write of the table makes them first, and the program tries them once
    // more as it ends. They outlive the high-score screen.
    std::vector<ScoreChange> unsavedScores = {};
    // How long the game's pauses and animations take; read at every pause.
    Pace pace = Pace::Normal;
};

} // namespace quintabble
