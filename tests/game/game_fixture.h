#pragma once
// A game on the virtual clock with a scripted human player: run() lets the game go on until it
// waits for the user, and the press helpers answer it as a player would.

#include "game/game.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/sound.h"

#include <string>
#include <vector>

namespace quintabble::testing {

struct GameFixture {
    explicit GameFixture(std::uint64_t seed = 1) : random(seed) {
        sound.setOutput(&sounds);
        game.load();
    }

    VirtualClock clock;
    Scheduler scheduler{clock};
    SeededRandom random;
    RecordingSoundOutput sounds;
    Sound sound;
    ProgramState program;
    Game game{scheduler, random, sound, program};

    GameScreenModel& m() { return game.model(); }

    // Runs every pause until the game waits for input (no timer left).
    void run() { clock.runUntilIdle(); }

    bool waitingToRoll() const {
        const auto& model = game.model();
        return model.RollDice.visible && model.RollDice.text == "Roll Dice";
    }
    bool waitingForLine() const {
        const auto& model = game.model();
        for (const int r : kScorableLines)
            if (model.Choice[r].visible) return !model.RollDice.visible || model.RollDice.text != "Confirm Selection";
        return false;
    }
    bool waitingToConfirm() const {
        const auto& model = game.model();
        return model.RollDice.visible && model.RollDice.text == "Confirm Selection";
    }
    bool gameOver() const { return game.model().NewGame.visible; }

    void roll() {
        game.pressRollDice();
        run();
    }
    void hold(int die) {
        game.pressHold(die);
        run();
    }
    void choose(int row) {
        game.chooseLine(row);
        run();
    }
    void confirm() {
        game.pressRollDice();
        run();
    }

    // The first open line of the user's column, in row order.
    int firstOpenLine() const {
        for (const int r : kScorableLines)
            if (isOpen(game.model().card.UserScore, r)) return r;
        return 0;
    }

    // Plays the user's side of a whole game: three rolls, holding the dice of the first face rolled
    // twice or more, then the first open line. Returns once "NEW GAME" is back.
    void playWholeGame(int maxSteps = 10000) {
        game.pressNewGame();
        run();
        for (int step = 0; step < maxSteps && !gameOver(); ++step) playOneStep();
    }

    // One answer of that player to whatever the game waits for (or the clock run on).
    void playOneStep() {
        if (waitingToRoll()) {
            if (m().RollCount >= 2) holdPairs();
            roll();
        } else if (waitingToConfirm()) {
            confirm();
        } else if (waitingForLine()) {
            choose(firstOpenLine());
        } else {
            run();
        }
    }

    // Whether that player keeps die d: its face shows twice or more.
    bool worthHolding(int d) {
        int same = 0;
        for (int e = 1; e <= kDice; ++e) same += m().DiceValue[e] == m().DiceValue[d];
        return same >= 2;
    }

    void holdPairs() {
        for (int d = 1; d <= kDice; ++d)
            if (worthHolding(d) != m().Held[d]) game.pressHold(d);
    }
};

} // namespace quintabble::testing
