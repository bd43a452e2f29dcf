#pragma once
// Everything the game screen shows, as data, and the game's shared state. The rules read and
// write this model only; the Qt view (game_screen.*) shows it one to one. Positions are in twips
// as the layout gives them, except the arrows, which the game moves in pixels.

#include "game/dice_frames.h"
#include "scoring/scorecard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace quintabble {

// An arrow beside every row that can be scored, the last being CHANCE.
constexpr int kArrows = Row::Chance;
constexpr int kMessages = 4;

// A side of the game: `Player` ("ME" or "PC") is whose column is being scored, `FirstPlayer`
// ("" until the roll-off decides, then "ME" or "PC") who starts every round.
enum class Side { None, Me, PC };

// What the second button does when pressed: it reads "Roll Dice" while the user rolls and
// "Confirm Selection" while the user chooses a line.
enum class RollButtonRole { RollDice, ConfirmSelection };

// What holds the keyboard focus on the game screen: "NEW GAME" between games, "Roll Dice" before a
// roll, the line buttons (one group) while a line is chosen, and the dice while they roll and the
// computer plays (where no key changes anything).
enum class GameFocus { Dice, NewGame, RollDice, Lines };

struct Picture {
    bool visible = true;
    int picture = 1; // index into the picture store: die frame 1..24, or cup 1..2
};

struct Button {
    bool visible = false;
    std::string text;
};

struct LineButton {
    bool visible = false;
    bool checked = false;
};

struct ArrowElement {
    bool visible = false;
    int x = 312; // left edge in pixels (4680 twips)
};

struct GameScreenModel {
    // --- elements -------------------------------------------------------------------------
    Scorecard card;
    Arr1<std::string, kMessages> Message{};
    // What a message line with a number in it says, for a screen that words the line in the
    // player's language: the line as written, its entry in the message catalogue, the number.
    // A line that no longer reads `text` has moved on, and is worded by its text alone.
    struct NumberedMessage {
        std::string text;
        const char* id = nullptr;
        int number = 0;
    };
    Arr1<NumberedMessage, kMessages> MessageNumber{};
    Arr1<Picture, kDice> Dice{};
    Arr1<bool, kDice> Held{}; // a die is held exactly while its "HELD" label is shown
    Arr1<Button, kDice> Hold{};
    Picture Cup{false, 1};
    Arr1<ArrowElement, kArrows> Arrow{};
    Arr1<LineButton, kRows> Choice{}; // only the scorable lines (Ones to Sixes, ThreeOfAKind to Chance) exist on screen
    Button RollDice{false, "Roll Dice"};
    Button NewGame{true, "NEW GAME"};
    GameFocus focus = GameFocus::NewGame;
    int focusRequests = 0; // bumped at every focus move, so a repeated move is seen too
    void giveFocus(GameFocus to) {
        focus = to;
        ++focusRequests;
    }
    int raiseCount = 0; // bumped whenever the screen asks to be brought to the front

    // --- what the elements stand for -------------------------------------------------------
    // A die is held exactly while its "HELD" label is shown; the rolls roll the others.
    bool isHeld(int die) const { return Held[die]; }
    int heldCount() const { return static_cast<int>(std::count(Held.begin() + 1, Held.end(), true)); }
    bool allHeld() const { return heldCount() == kDice; }
    // The user holds or frees a die: its "HELD" label and its button, which reads "CANCEL" while
    // the die is held and "HOLD" otherwise, always change together. (The computer shows only the
    // labels.)
    void setUserHold(int die, bool held);

    // The second button confirms the line choice ("Confirm Selection") instead of rolling.
    bool rollButtonConfirms() const { return m_rollButtonRole == RollButtonRole::ConfirmSelection; }
    // Gives the second button its role and the caption that goes with it.
    void setRollButtonRole(RollButtonRole role);

    // The roll-off that decides who starts is under way: dice 2, 4 and 5 are hidden, and a press
    // of the roll button rolls die 1 alone.
    bool rollOffUnderway() const { return m_rollOff; }
    void beginRollOff();
    // Every die shown again: the roll-off is over, or was dropped with its game.
    void showAllDice();

    // --- game state -----------------------------------------------------------------------
    DiceValues DiceValue{};
    Arr1<int, kDice> DiceFrame{};
    Arr1<int, kDice> SpinFrames{};
    Side FirstPlayer = Side::None;
    bool RollClicked = false;
    bool SelectionConfirmed = false;
    int RollCount = 0;
    int SelectedLine = 0;
    int LineScore = 0;
    int ExtraBonus = 0;
    Arr1<int, 6> FaceCount{};
    std::int16_t Round = 0;
    Side Player = Side::None;
    Column CardWork{};
    Column UserCard{};

    GameScreenModel();

    // Rows of the arrows start at this pixel left edge (4680 twips).
    static constexpr int kArrowHomeX = 312;

private:
    RollButtonRole m_rollButtonRole = RollButtonRole::RollDice;
    bool m_rollOff = false;
};

// Top of scorecard row r in twips.
constexpr int rowTop(int row) {
    return row <= Row::UpperSectionTotal ? 600 + 240 * (row - Row::Ones) : 3000 + 240 * (row - Row::ThreeOfAKind);
}

} // namespace quintabble
