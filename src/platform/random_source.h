#pragma once
// Uniform random numbers r with 0 <= r < 1; every draw of the game is Int(r * k).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quintabble {

// Where a random source stands: the seed it started from and how many numbers it has given
// since. A source put back at the same place gives the same numbers from there on.
struct RandomPosition {
    std::uint64_t seed = 0;
    std::uint64_t drawn = 0;
    bool operator==(const RandomPosition&) const = default;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Int(r * k): 0 .. k-1, each equally likely.
    int draw(int k) { return static_cast<int>(next() * k); }
    // Where the source stands, for a game that is kept and continued later; nothing for a source
    // that cannot be put back.
    virtual std::optional<RandomPosition> position() const { return std::nullopt; }
    // Puts the source back where `position` says; false when it cannot.
    virtual bool moveTo(const RandomPosition&) { return false; }
};

// The 64-bit Mersenne Twister: the same numbers as std::mt19937_64 from the same seed, with a
// refill that never branches on the random bits themselves. The library's refill tests one bit of
// each fresh word, and the processor guesses that test wrong half the time; here that costs more
// than all the rest of drawing a number.
class MersenneTwister64 {
public:
    explicit MersenneTwister64(std::uint64_t seed = 5489u) { this->seed(seed); }
    void seed(std::uint64_t seed);
    std::uint64_t operator()() {
        if (m_index >= kWords) refill();
        std::uint64_t y = m_state[m_index++];
        y ^= (y >> 29) & 0x5555555555555555u;
        y ^= (y << 17) & 0x71d67fffeda60000u;
        y ^= (y << 37) & 0xfff7eee000000000u;
        return y ^ (y >> 43);
    }

private:
    static constexpr std::size_t kWords = 312;
    void refill();
    std::array<std::uint64_t, kWords> m_state;
    std::size_t m_index = kWords;
};

// The game's own source: seeded once, from the time of day unless a seed is given.
class SeededRandom final : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed), m_seed(seed) {}
    void reseedFromTimeOfDay();
    // 53 random bits: exactly representable, always below 1.
    double next() override {
        ++m_drawn;
        return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    }
    std::optional<RandomPosition> position() const override { return RandomPosition{m_seed, m_drawn}; }
    // Seeds again and draws the numbers given since: a few thousand in a game, microseconds.
    bool moveTo(const RandomPosition& position) override;

private:
    MersenneTwister64 m_engine;
    std::uint64_t m_seed = 0;
    std::uint64_t m_drawn = 0;
};

// Replays a fixed list of numbers, for tests and the engine tool. Once the list is used up it
// keeps answering 0 and remembers that it ran out.
class ReplayRandom final : public RandomSource {
public:
    explicit ReplayRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override;
    std::optional<RandomPosition> position() const override { return RandomPosition{0, m_position}; }
    bool moveTo(const RandomPosition& position) override;
    bool exhausted() const { return m_exhausted; }
    std::size_t used() const { return m_position; }

private:
    std::vector<double> m_values;
    std::size_t m_position = 0;
    bool m_exhausted = false;
};

} // namespace quintabble
