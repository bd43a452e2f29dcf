#pragma once
// The computer's turn: up to three rolls, an assessment of each roll (the turn facts), the
// made-hand rules and the end-of-turn choice of a line, the draw rules for what to keep, and the
// scoring of the chosen line. The "HELD" markers of the game screen are the only record of
// which dice it keeps.
//
// computer_turn.cpp: the turn, the assessment and the marker operations;
// line_choice.cpp:   made-hand rules M1-M6 and end-of-turn choice E1-E2;
// hold_strategy.cpp: draw rules D1-D29.

#include "game/game_screen_model.h"
#include "platform/task.h"

#include <functional>

namespace quintabble {

class Game;

class ComputerPlayer {
public:
    explicit ComputerPlayer(Game& game) : m_game(game) {}

    // One whole turn, paced for a watcher; returns once the chosen line is scored and pointed at.
    Task<> PCTurn();

    // Called at the end of every roll's steps, with the markers and message line 2 as the
    // watcher sees them until the next roll. For the engine tool; empty in the game.
    std::function<void()> rollFinished;

    // --- one roll's decision, also used on its own by the engine tool and the tests ----------
    // Assessment sub-steps 1-8 for the dice now showing, roll `RollCount` and `Round`.
    void Assess();
    // The made-hand rules, then (while no line is chosen and this is not roll 3) the draw rules.
    void Decide();
    // A roll's whole decision without the pauses: Assess, Decide and, after roll 3 with no line
    // chosen, the end-of-turn choice.
    void ChooseAfterRoll();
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

    // Facts the rules are phrased in.
    GameScreenModel& model();
    bool lineOpen(int line);
    bool present(int face);
    // The face shown by exactly `times` dice; 0 if none.
    int faceShown(int times);
    // How many faces have a 1 in `wanted`.
    static int countOf(const Arr1<int, 6>& wanted);
    // After MarkFacesPresent: how many distinct faces of low..high some die shows.
    int presentIn(int low, int high) const;
    // The forecast of open upper line f: scored with the dice now showing, every other open
    // upper line with four of its face.
    int forecastOf(int face);

    Game& m_game;
};

} // namespace quintabble
