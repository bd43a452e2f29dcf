/*
 * Sets up the screen model's starting look and keeps paired elements in step: a die's held flag
 * with its button caption, the second button's role with its caption, and the roll-off flag with
 * which dice are shown.
 */
#include "game/game_screen_model.h"

namespace quintabble {

GameScreenModel::GameScreenModel() {
    for (int d = 1; d <= kDice; ++d) {
        Dice[d] = Picture{true, 1};
        Hold[d] = Button{false, "HOLD"};
        DiceFrame[d] = 1;
        DiceValue[d] = 1;
    }
    Arrow.fill(ArrowElement{false, kArrowHomeX});
}

void GameScreenModel::setUserHold(int die, bool held) {
    Held[die] = held;
    Hold[die].text = held ? "CANCEL" : "HOLD";
}

void GameScreenModel::setRollButtonRole(RollButtonRole role) {
    m_rollButtonRole = role;
    RollDice.text = role == RollButtonRole::ConfirmSelection ? "Confirm Selection" : "Roll Dice";
}

void GameScreenModel::beginRollOff() {
    // Only dice 1 and 3 stay in view, the player's roll-off die and the computer's.
    Dice[2].visible = Dice[4].visible = Dice[5].visible = false;
    m_rollOff = true;
}

void GameScreenModel::showAllDice() {
    for (int d = 1; d <= kDice; ++d) Dice[d].visible = true;
    m_rollOff = false;
}

} // namespace quintabble
