#pragma once
// A game in progress as one value: where it stands (whose turn, which roll, what the game waits
// for), the scorecard's two columns, the dice, the holds, the random source's place and both
// sides' decision records. It is the state the game's steps read and write as they play (the
// screen shows it), and the game takes it at every point where it waits for the player or pauses
// between the computer's decisions; a game can go on from it: the screen is made again from the
// value, and the dice that follow are the ones the game would have rolled. Taken at a point, what
// the point does not stand on reads as none (the roll and line between turns, the holds once the
// rolling is over, the turn and round in the roll-off).
//
// It holds no text meant for the player: the message lines are made again from where the game
// stands, so a kept game reads the same in any language.

#include "coach/review.h"
#include "game/game_screen_model.h"
#include "platform/random_source.h"

#include <cstdint>

namespace quintabble {

// What the game does at the point it was taken.
enum class GamePoint : int {
    RollOff = 0,        // the roll-off for who starts waits for the player's roll
    TurnStart = 1,      // a side's turn is about to begin (`turn` says whose)
    PlayerRoll = 2,     // the player's turn waits for roll `rollCount` (1 to 3), with `held` kept
    PlayerChoose = 3,   // the rolling is over; the player chooses a line (`line`: the one shown, or 0)
    ComputerDecided = 4 // the computer has decided after roll `rollCount`: `held` kept, `line` chosen
};

struct GameState {
    GamePoint point = GamePoint::RollOff;
    int round = 0; // 1 to 13; 0 in the roll-off
    Side firstPlayer = Side::None;
    Side turn = Side::None;
    // PlayerRoll: the roll to be made. PlayerChoose: the roll at which the rolling stopped (4
    // after three rolls). ComputerDecided: the roll just decided on.
    int rollCount = 0;
    int line = 0;
    // The dice as their pictures show them: frame 1 to 24 of each die (the face follows).
    Arr1<int, kDice> frames{};
    Arr1<bool, kDice> held{};
    // The columns; while the player chooses, the player's column as it was before any preview.
    Column user{};
    Column pc{};
    int arrow = 0;           // the row whose arrow points at the computer's last line, 0 for none
    bool rollOffTie = false; // RollOff: the last roll-off was a tie, so it is rolled again
    RandomPosition random;
    coach::GameRecord record;
    // When the point was taken, in seconds since 1970 (for "left on ...").
    std::int64_t takenAt = 0;

    bool operator==(const GameState&) const = default;

    // The totals as they stand, for the title screen.
    long userTotal() const { return user[kRows].value(); }
    long pcTotal() const { return pc[kRows].value(); }
};

} // namespace quintabble
