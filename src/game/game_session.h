#pragma once
// A game session: the game and the scheduler its steps run on, owned by the program for the whole
// run. The game screen shows it and reports the player's input to it.

#include "game/game.h"
#include "platform/scheduler.h"

namespace quintabble {

struct GameSession {
    GameSession(Clock& clock, RandomSource& random, Sound& sound, ProgramState& program)
        : scheduler(clock), game(scheduler, random, sound, program) {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Scheduler scheduler;
    Game game;
};

} // namespace quintabble
