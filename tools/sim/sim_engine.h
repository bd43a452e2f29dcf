#pragma once
// The game's engine without a window, as the tool runs it: the game screen's model and rules
// (Game, with the computer player and line scoring) on a virtual clock with the scheduler that
// paces the real game. Every rule the tool applies is the game's own code.

#include "game/game.h"

#include <memory>

namespace quintabble::sim {

// The random source the game draws from, swappable after the screen's load step.
class RandomSwitch final : public RandomSource {
public:
    explicit RandomSwitch(RandomSource* source) : m_source(source) {}
    void use(RandomSource* source) { m_source = source; }
    double next() override { return m_source->next(); }

private:
    RandomSource* m_source;
};

struct Engine {
    VirtualClock clock;
    Scheduler scheduler{clock};
    SeededRandom loadRandom{1};
    RandomSwitch random{&loadRandom};
    RecordingSoundOutput sounds;
    Sound sound{&sounds};
    ProgramState program;
    Game game{scheduler, random, sound, program};

    // Loaded as the game screen is: resting dice, arrows.
    Engine() { game.load(); }
    GameScreenModel& model() { return game.model(); }
};

// What a run of whole computer games adds up to.
struct Tally {
    long games = 0;
    double mean = 0;
    double sumOfSquares = 0; // of the differences from the running mean
    Arr1<double, kRows> lineSums{};
    long bonusGames = 0;
    double extraBonusSum = 0;

    void add(const Column& column, int extraBonus);
    double sd() const;
};

// The computer plays `games` whole games of 13 rounds alone on its column, drawing from the
// random source the engine was given.
void playComputerGames(Engine& engine, long games, Tally& tally);

} // namespace quintabble::sim
