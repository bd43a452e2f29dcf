// The shapes of a hand and the points of each line, straight from five dice.

#include "scoring/hand.h"

#include <gtest/gtest.h>

#include <string>

using namespace quintabble;

namespace {

// Builds the face counts of five dice.
FaceCounts hand(std::array<int, 5> dice) { return FaceCounts(dice); }

// high is a high straight; fullHouseWithFive is the expected full house when five of a kind counts
// as one, threeAndTwo when it does not.
struct ShapeCase {
    std::array<int, 5> dice;
    int lowStart; // lowest face of the highest run of four, 0 if none
    bool high;
    bool fullHouseWithFive;
    bool threeAndTwo;
};

// 1-2-3-4-5 holds the runs 1-4 and 2-5, and the start of the higher one, 2, is expected. 5-5-5-5-5
// is a full house only when five of a kind counts; 2-2-2-2-3 is not one either way.
const ShapeCase kShapes[] = {
    {{1, 2, 3, 4, 4}, 1, false, false, false}, {{3, 4, 5, 6, 6}, 3, false, false, false},
    {{1, 3, 4, 5, 6}, 3, false, false, false}, {{1, 2, 3, 5, 6}, 0, false, false, false},
    {{1, 2, 3, 4, 5}, 2, true, false, false},  {{2, 3, 4, 5, 6}, 3, true, false, false},
    {{1, 2, 3, 4, 6}, 1, false, false, false}, {{2, 2, 3, 3, 3}, 0, false, true, true},
    {{2, 2, 2, 2, 3}, 0, false, false, false}, {{2, 2, 3, 3, 4}, 0, false, false, false},
    {{5, 5, 5, 5, 5}, 0, false, true, false},
};

// lowStraight must be true exactly when lowStraightStart finds a run of four, that is, when it is
// not 0.
TEST(Hand, Shapes) {
    for (const ShapeCase& c : kShapes) {
        const FaceCounts counts = hand(c.dice);
        SCOPED_TRACE(::testing::PrintToString(c.dice));
        EXPECT_EQ(lowStraightStart(counts), c.lowStart);
        EXPECT_EQ(lowStraight(counts), c.lowStart != 0);
        EXPECT_EQ(highStraight(counts), c.high);
        EXPECT_EQ(fullHouse(counts, FiveOfAKind::Counts), c.fullHouseWithFive);
        EXPECT_EQ(fullHouse(counts, FiveOfAKind::DoesNotCount), c.threeAndTwo);
    }
}

// The face sets are worked out for all six counts at once; every hand of five dice, and a few
// dice taken away again, against counting face by face.
TEST(Hand, FaceSetsAgreeWithTheCounts) {
    // Each n from 0 to 6^5 - 1 is read as five base-6 digits, each digit plus one a face: n = 7
    // has digits 1,1,0,0,0, so the dice are 2,2,1,1,1.
    for (int n = 0; n < 6 * 6 * 6 * 6 * 6; ++n) {
        std::array<int, 5> dice{};
        for (int d = 0, rest = n; d < 5; ++d, rest /= 6) dice[d] = rest % 6 + 1;
        FaceCounts counts = hand(dice);
        // Removals build on each other in the same counts: first none, then dice[0], then dice[1]
        // as well, so the last pass checks a hand of three dice.
        for (const int removed : {0, dice[0], dice[1]}) {
            if (removed != 0) counts.add(removed, -1);
            SCOPED_TRACE(::testing::PrintToString(dice) + " less " + std::to_string(removed));
            unsigned shown = 0;
            // Bit f is set for each face f that is present; faces start at 1, so bit 0 stays
            // clear.
            for (int f = 1; f <= kFaces; ++f) shown |= counts[f] > 0 ? 1u << f : 0u;
            ASSERT_EQ(counts.shown(), shown);
            // facesShown(times) must mark exactly the faces that appear that many times, zero
            // times included.
            for (int times = 0; times <= 5; ++times) {
                unsigned faces = 0;
                for (int f = 1; f <= kFaces; ++f) faces |= counts[f] == times ? 1u << f : 0u;
                ASSERT_EQ(counts.facesShown(times), faces) << times << " times";
            }
        }
    }
}

TEST(Hand, LinePointsWithAndWithoutTheJoker) {
    const FaceCounts twos = hand({2, 2, 2, 2, 2});
    // Points for five twos, indexed by line with entry 0 unused: 10 on twos, three and four of a
    // kind and chance, 25 for the full house, 50 on row 15. Rows 7 to 9 are totals and are
    // skipped.
    const int plain[17] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 10, 10, 25, 0, 0, 50, 10};
    for (int line = 1; line <= 16; ++line) {
        if (line >= 7 && line <= 9) continue;
        SCOPED_TRACE(line);
        EXPECT_EQ(linePoints(line, twos, false), plain[line]);
        // The joker changes only the two straights, to 30 and 40; every other line scores as
        // without it.
        const int withJoker = line == 13 ? 30 : line == 14 ? 40 : plain[line];
        EXPECT_EQ(linePoints(line, twos, true), withJoker);
    }
    const FaceCounts mixed = hand({3, 3, 3, 4, 6});
    EXPECT_EQ(linePoints(3, mixed, false), 9);
    EXPECT_EQ(linePoints(10, mixed, false), 19);
    EXPECT_EQ(linePoints(11, mixed, false), 0);
    EXPECT_EQ(linePoints(16, mixed, false), 19);
    // Three threes give 3 for face 3, and the absent face 2 gives 0.
    EXPECT_EQ(mixed.faceShown(3), 3);
    EXPECT_EQ(mixed.faceShown(2), 0);
}

} // namespace
