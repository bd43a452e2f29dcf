// The game's random numbers: the 64-bit Mersenne Twister gives the very numbers of the standard
// library's engine from the same seed, across several refills, so every seeded game, recorded
// reply and simulation stays the same.

#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <random>

using namespace quintabble;

TEST(MersenneTwister64, GivesTheStandardEnginesNumbers) {
    for (const std::uint64_t seed : {0ull, 1ull, 5489ull, 20240611ull, 0xffffffffffffffffull}) {
        std::mt19937_64 standard(seed);
        MersenneTwister64 ours(seed);
        for (int i = 0; i < 3 * 312 + 7; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
        // Seeded again part-way through a refill, it starts over.
        standard.seed(seed + 1);
        ours.seed(seed + 1);
        for (int i = 0; i < 400; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed + 1 << ", draw " << i;
    }
}

TEST(SeededRandom, DrawsFiftyThreeBitsBelowOne) {
    std::mt19937_64 standard(7);
    SeededRandom random(7);
    for (int i = 0; i < 1000; ++i) {
        const double r = random.next();
        EXPECT_EQ(r, static_cast<double>(standard() >> 11) * 0x1.0p-53);
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}
