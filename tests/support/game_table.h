#pragma once
// A game screen with its virtual clock, scripted random numbers and recorded sounds, for driving
// the rules without a window.

#include "game/game.h"
#include "support/columns.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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
};

// The two draws that make die `die` come to rest on `face` after a short tumble of four frames:
// dice 2 and 4 tumble backwards through the frame groups, the others forwards.
inline std::vector<double> drawsForFace(int die, int face) {
    const int target = (restingFrameOf(face) + 3) / 4;
    const bool backward = die == 2 || die == 4;
    int start = backward ? target + 1 : target - 1;
    if (start < 1) start = 6;
    if (start > 6) start = 1;
    return {(start - 1) / 6.0 + 1.0 / 12.0, 0.25};
}

// Draws for a roll of the given dice (die number, face), in die order.
inline std::vector<double> drawsForRoll(std::initializer_list<std::pair<int, int>> dice) {
    std::vector<double> draws;
    for (const auto& [die, face] : dice) {
        const auto two = drawsForFace(die, face);
        draws.insert(draws.end(), two.begin(), two.end());
    }
    return draws;
}

// The "HELD" markers of dice 1 to 5 as "01100".
inline std::string heldText(const Arr1<bool, kDice>& held) {
    std::string s;
    for (int d = 1; d <= kDice; ++d) s += held[d] ? '1' : '0';
    return s;
}
inline std::string heldText(const GameScreenModel& m) { return heldText(m.Held); }

} // namespace quintabble::testing
