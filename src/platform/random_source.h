#pragma once
// Uniform random numbers r with 0 <= r < 1; every draw of the game is Int(r * k).

#include <cstdint>
#include <random>
#include <vector>

namespace quintabble {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Int(r * k): 0 .. k-1, each equally likely.
    int draw(int k) { return static_cast<int>(next() * k); }
};

// The game's own source: seeded once, from the time of day unless a seed is given.
class SeededRandom final : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    void reseedFromTimeOfDay();
    double next() override;

private:
    std::mt19937_64 m_engine;
};

// Replays a fixed list of numbers, for tests and the engine tool. Once the list is used up it
// keeps answering 0 and remembers that it ran out.
class ReplayRandom final : public RandomSource {
public:
    explicit ReplayRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override;
    bool exhausted() const { return m_exhausted; }
    std::size_t used() const { return m_position; }

private:
    std::vector<double> m_values;
    std::size_t m_position = 0;
    bool m_exhausted = false;
};

} // namespace quintabble
