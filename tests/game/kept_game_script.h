#pragma once
// The scripted player of the kept-game tests, one answer at a time, so that a game can be stopped
// and continued between any two of them: whatever the game waits for, the player's answer follows
// from the screen alone (roll, keep the dice shown twice or more, take the first open line).

#include "game_fixture.h"

#include <sstream>
#include <string>

namespace quintabble::testing {

// Gives the game one answer; false once the game is over.
inline bool answerOnce(GameFixture& f) {
    if (f.gameOver()) return false;
    if (f.waitingToRoll()) {
        if (f.m().RollCount >= 2 && !f.m().rollOffUnderway()) {
            // One hold at a time, each a point the game keeps.
            for (int d = 1; d <= kDice; ++d) {
                if (f.worthHolding(d) != f.m().Held[d]) {
                    f.hold(d);
                    return true;
                }
            }
        }
        f.roll();
    } else if (f.waitingToConfirm()) {
        f.confirm();
    } else if (f.waitingForLine()) {
        f.choose(f.firstOpenLine());
    } else {
        f.run();
    }
    return true;
}

inline std::string columnsText(const GameScreenModel& m) {
    std::ostringstream out;
    for (int r = 1; r <= kRows; ++r) out << m.card.UserScore[r] << ',';
    out << '|';
    for (int r = 1; r <= kRows; ++r) out << m.card.PCScore[r] << ',';
    return out.str();
}

} // namespace quintabble::testing
