// Rolling the dice: the shaking cup, then each rolled die tumbling frame by frame until it rests
// on a new face; rolling one die for the roll-off; and the arrow that points at the computer's
// scored line.

#include "game/game.h"

#include <algorithm>
#include <bit>

namespace quintabble {

void Game::RandomDice(int n) {
    // A resting start frame for die n, or for every die: 1, 5, 9, 13, 17 or 21, each face
    // equally likely.
    if (n >= 1 && n <= kDice) return showFrame(n, m_random.draw(6) * 4 + 1);
    for (int d = 1; d <= kDice; ++d) showFrame(d, m_random.draw(6) * 4 + 1);
}

void Game::showFrame(int die, int frame) {
    m_state.frames[die] = frame;
    m_model.DiceFrame[die] = frame;
    m_model.DiceValue[die] = faceOfFrame(frame);
    m_model.Dice[die].picture = frame;
}

void Game::frameStep(int die, int direction) {
    int frame = m_state.frames[die] + direction;
    if (frame > kDieFrames) frame = 1;
    if (frame < 1) frame = kDieFrames;
    showFrame(die, frame);
}

void Game::HideArrows() {
    m_state.arrow = 0;
    for (int r = 1; r <= kArrows; ++r) m_model.Arrow[r].visible = false;
}

void Game::cupFrame(int i) { m_model.Cup.picture = i % 2 == 0 ? 2 : 1; }

Task<> Game::CupShake() {
    // Starts with Cup(1) already in place and shown; lasts 0.7 + 6 x 0.32 + 0.3 = 2.92 s.
    PlaySound(sounds::shakedice);
    co_await pause(0.7);
    co_await m_scheduler.frames<&Game::cupFrame>(0, 11, paced(0.16), this);
    m_model.Cup.picture = 2;
    co_await pause(0.3);
}

void Game::drawTumbles() {
    Tumbles& tumbles = m_tumbles;
    tumbles = Tumbles{};
    // The dice rolled, as a set of bits walked from the lowest: which dice are held is a test the
    // processor cannot guess, and walking the set asks it once a roll rather than once a die.
    unsigned rolled = 0;
    for (int d = 1; d <= kDice; ++d) {
        m_model.SpinFrames[d] = 0;
        tumbles.from[d] = m_state.frames[d];
        rolled |= unsigned{!m_state.held[d]} << d;
    }
    if (rolled != 0) tumbles.first = std::countr_zero(rolled);
    for (; rolled != 0; rolled &= rolled - 1) {
        const int d = std::countr_zero(rolled);
        m_model.Dice[d].visible = false;
        RandomDice(d);
        tumbles.from[d] = m_state.frames[d];
        m_model.SpinFrames[d] = (m_random.draw(2) + 1) * 4;
        tumbles.last = std::max(tumbles.last, d + m_model.SpinFrames[d] - 1);
    }
}

void Game::tumbleFrame(int step) {
    // Die d has not started before step d. A held die tumbles for no frames: it is shown again
    // on the frame it has. Which dice move is not tested, a test the processor cannot guess.
    for (int d = 1; d <= std::min(step, kDice); ++d) {
        const int moved = std::min(step - d + 1, m_model.SpinFrames[d]);
        m_model.Dice[d].visible = m_model.Dice[d].visible | (moved > 0);
        const int direction = (d == 2 || d == 4) ? -1 : +1;
        // Frames 1..24 in a ring; a tumble is never longer than the ring.
        showFrame(d, (m_tumbles.from[d] - 1 + direction * moved + kDieFrames) % kDieFrames + 1);
    }
    if (step == m_tumbles.last) PlaySound(sounds::RollDiceEnd);
}

Task<> Game::ShakeAndRoll() {
    HideArrows();
    drawTumbles();
    if (m_tumbles.first == 0) co_return; // every die held: no cup, no sound, no change

    m_model.Cup.picture = 1;
    m_model.Cup.visible = true;
    co_await CupShake();
    m_model.Cup.visible = false;
    PlaySound(sounds::RollDice);
    co_await m_scheduler.frames<&Game::tumbleFrame>(m_tumbles.first, m_tumbles.last, paced(0.05), this);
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

void Game::arrowFrame(int i) { m_model.Arrow[m_arrowRow].x = (i % 2 == 1) ? m_arrowX - 7 : m_arrowX; }

Task<> Game::AnimateArrow(int row) {
    ArrowElement& arrow = m_model.Arrow[row];
    m_state.arrow = row;
    arrow.visible = true;
    // Seven pixels towards the computer's cell and back, eight times, ending where it started.
    m_arrowRow = row;
    m_arrowX = arrow.x;
    co_await m_scheduler.frames<&Game::arrowFrame>(1, 16, paced(0.08), this);
}

} // namespace quintabble
