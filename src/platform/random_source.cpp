/*
 * Draws and replays the game's random numbers: the twister refills its 312 words at once,
 * SeededRandom counts draws so a position can be replayed, and ReplayRandom steps through a fixed
 * list.
 */
#include "platform/random_source.h"

#include <chrono>

namespace quintabble {

void MersenneTwister64::seed(std::uint64_t seed) {
    m_state[0] = seed;
    for (std::size_t i = 1; i < kWords; ++i)
        m_state[i] = 6364136223846793005u * (m_state[i - 1] ^ (m_state[i - 1] >> 62)) + i;
    // An index of 312 makes the first draw refill the state.
    m_index = kWords;
}

void MersenneTwister64::refill() {
    constexpr std::size_t kShift = 156;
    constexpr std::uint64_t kUpper = 0xffffffff80000000u;
    constexpr std::uint64_t kLower = 0x7fffffffu;
    // The twist: the upper bit of word i and the lower 31 of word i + 1, shifted, with the matrix
    // added in when the lowest bit is set, by a mask rather than a test.
    const auto twist = [](std::uint64_t far, std::uint64_t here, std::uint64_t after) {
        const std::uint64_t y = (here & kUpper) | (after & kLower);
        // 0 - (y & 1) is all ones when the low bit is set and zero otherwise.
        return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0xb5026f5aa96619e9u);
    };
    // Words 0..155 mix with old words 156 ahead; words 156..310 reach back 156 to words already
    // refreshed; the last wraps to the new word 0.
    std::size_t i = 0;
    for (; i < kWords - kShift; ++i) m_state[i] = twist(m_state[i + kShift], m_state[i], m_state[i + 1]);
    for (; i < kWords - 1; ++i) m_state[i] = twist(m_state[i + kShift - kWords], m_state[i], m_state[i + 1]);
    m_state[kWords - 1] = twist(m_state[kShift - 1], m_state[kWords - 1], m_state[0]);
    m_index = 0;
}

SeededRandom::SeededRandom() { reseedFromTimeOfDay(); }

void SeededRandom::reseedFromTimeOfDay() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds since the epoch, taken as unsigned, are the seed; the draw count starts again at
    // 0.
    m_seed = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
    m_engine.seed(m_seed);
    m_drawn = 0;
}

bool SeededRandom::moveTo(const RandomPosition& position) {
    m_seed = position.seed;
    m_engine.seed(m_seed);
    for (m_drawn = 0; m_drawn < position.drawn; ++m_drawn) m_engine();
    return true;
}

bool ReplayRandom::moveTo(const RandomPosition& position) {
    // A nonzero seed or a place past the list is refused; the list's end itself is accepted, and
    // the run-out flag is cleared.
    if (position.seed != 0 || position.drawn > m_values.size()) return false;
    m_position = static_cast<std::size_t>(position.drawn);
    m_exhausted = false;
    return true;
}

double ReplayRandom::next() {
    // Past the end the position stays put, so used() never exceeds the list's length.
    if (m_position >= m_values.size()) {
        m_exhausted = true;
        return 0.0;
    }
    return m_values[m_position++];
}

} // namespace quintabble
