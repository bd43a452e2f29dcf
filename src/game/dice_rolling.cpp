// Rolling the dice: the shaking cup, then each rolled die tumbling frame by frame until it rests
// on a new face; rolling one die for the roll-off; and the arrow that points at the computer's
// scored line.

#include "game/game.h"

#include <algorithm>

namespace quintabble {

void Game::RandomDice(int n) {
    const bool one = n >= 1 && n <= kDice;
    for (int d = one ? n : 1; d <= (one ? n : kDice); ++d) {
        // A resting start frame: 1, 5, 9, 13, 17 or 21, each face equally likely.
        m_model.DiceFrame[d] = m_random.draw(6) * 4 + 1;
        m_model.DiceValue[d] = faceOfFrame(m_model.DiceFrame[d]);
        m_model.Dice[d].picture = m_model.DiceFrame[d];
    }
}

void Game::frameStep(int die, int direction) {
    int& frame = m_model.DiceFrame[die];
    frame += direction;
    if (frame > kDieFrames) frame = 1;
    if (frame < 1) frame = kDieFrames;
    m_model.DiceValue[die] = faceOfFrame(frame);
    m_model.Dice[die].picture = frame;
}

void Game::HideArrows() {
    for (int r = 1; r <= kArrows; ++r) m_model.Arrow[r].visible = false;
}

Task<> Game::CupShake() {
    // Starts with Cup(1) already in place and shown; lasts 0.7 + 6 x 0.32 + 0.3 = 2.92 s.
    PlaySound(sounds::shakedice);
    co_await pause(0.7);
    for (int i = 0; i < 6; ++i) {
        m_model.Cup.picture = 2;
        co_await pause(0.16);
        m_model.Cup.picture = 1;
        co_await pause(0.16);
    }
    m_model.Cup.picture = 2;
    co_await pause(0.3);
}

Task<> Game::ShakeAndRoll() {
    HideArrows();
    int first = 0;
    int last = 0;
    for (int d = 1; d <= kDice; ++d) {
        m_model.SpinFrames[d] = 0;
        if (m_model.isHeld(d)) continue;
        m_model.Dice[d].visible = false;
        RandomDice(d);
        m_model.SpinFrames[d] = (m_random.draw(2) + 1) * 4;
        if (first == 0) first = d;
        last = std::max(last, d + m_model.SpinFrames[d] - 1);
    }
    if (first == 0) co_return; // every die held: no cup, no sound, no change

    m_model.Cup.picture = 1;
    m_model.Cup.visible = true;
    co_await CupShake();
    m_model.Cup.visible = false;
    PlaySound(sounds::RollDice);

    // Die d starts tumbling at step d, one step after die d - 1. Dice 2 and 4 tumble backwards.
    for (int i = first; i <= last; ++i) {
        for (int d = 1; d <= kDice; ++d) {
            if (d <= i && i <= d + m_model.SpinFrames[d] - 1) {
                m_model.Dice[d].visible = true;
                frameStep(d, (d == 2 || d == 4) ? -1 : +1);
            }
        }
        if (i == last) PlaySound(sounds::RollDiceEnd);
        co_await pause(0.05);
    }
}

Task<> Game::RollOneDie(int n) {
    m_model.Dice[n].visible = false;
    m_model.Cup.picture = 1;
    m_model.Cup.visible = true;
    m_model.Message[4] = "";
    RandomDice(n);
    const int tumble = (m_random.draw(3) + 1) * 4;
    co_await CupShake();
    m_model.Dice[n].visible = true;
    m_model.Cup.visible = false;
    PlaySound(sounds::rolldice);
    for (int i = 1; i <= tumble; ++i) {
        frameStep(n, +1);
        if (i == tumble) PlaySound(sounds::rolldiceend);
        co_await pause(0.05);
    }
}

Task<> Game::AnimateArrow(int row) {
    ArrowElement& arrow = m_model.Arrow[row];
    arrow.visible = true;
    const int x = arrow.x;
    // Seven pixels towards the computer's cell and back, eight times, ending where it started.
    for (int i = 1; i <= 16; ++i) {
        arrow.x = (i % 2 == 1) ? x - 7 : x;
        co_await pause(0.08);
    }
}

} // namespace quintabble
