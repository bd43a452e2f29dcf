#pragma once
// The computer's turn: up to three rolls, an assessment of each roll (the turn facts), the
// made-hand rules and the end-of-turn choice of a line, the draw rules for what to keep, and the
// scoring of the chosen line. The "HELD" markers of the game screen are the only record of
// which dice it keeps.

#include "game/game_screen_model.h"
#include "platform/task.h"

namespace quintabble {

class Game;

class ComputerPlayer {
public:
    explicit ComputerPlayer(Game& game) : m_game(game) {}

    // One whole turn, paced for a watcher; returns once the chosen line is scored and pointed at.
    Task<> PCTurn();

    // --- one roll's decision, also used on its own by the engine tool --------------------
    // Assessment sub-steps 1-8 for the dice now showing and roll `RollCount`.
    void Assess();
    // The made-hand rules, then (while no line is chosen and this is not roll 3) the draw rules;
    // on roll 3 with no line chosen, the end-of-turn choice.
    void Decide();
    void MadeHandRules();
    void DrawRules();
    void EndOfTurnChoice();

    // --- turn facts -----------------------------------------------------------------------
    Arr1<int, 6> FaceWanted{};
    Arr1<int, 6> FourWanted{};
    int UpperForecast = 0;
    int BonusInReach = 0;
    int PairLow = 0;
    int PairHigh = 0;
    Arr1<int, 6> FaceLeft{};
    bool HoldDecided = false;
    int UpperPick = 0;
    int UpperPickAny = 0;

private:
    // Marker operations: none of them ever hides a marker.
    void HoldFace(int face);
    void HoldRun(int low, int high);
    void ResetFaceLeft();
    void MarkFacesPresent();

    Game& m_game;
};

} // namespace quintabble
