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

} // namespace quintabble
