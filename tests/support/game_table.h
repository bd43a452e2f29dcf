#pragma once
// A game screen with its virtual clock, scripted random numbers and recorded sounds, for driving
// the rules without a window.

#include "game/game.h"

#include <deque>

namespace quintabble::testing {

// Hands out the numbers a test puts in, in order; 0 once they are used up.
class ScriptedRandom final : public RandomSource {
public:
    double next() override {
        ++draws;
        if (values.empty()) {
            ranOut = true;
            return 0.0;
        }
        const double r = values.front();
        values.pop_front();
        return r;
    }
    std::deque<double> values;
    bool ranOut = false;
    int draws = 0;
};

struct Table {
    VirtualClock clock;
    Scheduler scheduler{clock};
    ScriptedRandom random;
    RecordingSoundOutput sounds;
    Sound sound{&sounds};
    ProgramState program;
    Game game{scheduler, random, sound, program};

    Table() {
        game.load();
        random.ranOut = false;
        random.draws = 0;
    }
    GameScreenModel& model() { return game.model(); }
    ComputerPlayer& computer() { return game.computer(); }
};

} // namespace quintabble::testing
