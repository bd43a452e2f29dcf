#pragma once
// The dice a turn can hold: every multiset of 0 to 5 dice (462 of them), and among them the 252
// distinct rolls of five. The order of the dice never matters for scoring or for what a roll can
// become, so the coach works on these sets instead of on the 7,776 ordered rolls.

#include "scoring/hand.h"

#include <array>
#include <cstdint>
#include <span>

namespace quintabble::coach {

constexpr int kDiceSets = 462; // multisets of 0..5 dice over six faces
constexpr int kRolls = 252;    // multisets of exactly five dice

struct DiceSet {
    FaceCounts counts;
    int size = 0;
    // The set with one more die showing face f ([f], 1..6); -1 for a set of five.
    std::array<std::int16_t, kFaces + 1> plusDie{};
    // The sets with one die fewer, one for each face the set shows.
    std::array<std::int16_t, kDice> minusDie{};
    int minusDieCount = 0;
};

// The table of sets, ordered by size: index 0 is the empty set, and the rolls of five are the
// last kRolls entries, so "a set of index i is a roll" is i >= kFirstRoll.
constexpr int kFirstRoll = kDiceSets - kRolls;

class DiceSets {
public:
    static const DiceSets& instance();

    const DiceSet& operator[](int index) const { return m_sets[index]; }
    // The index of the set with these face counts (at most five dice).
    int indexOf(const FaceCounts& counts) const;
    // How likely five fresh dice show this roll: 5! / (c1! ... c6!) / 6^5.
    double rollProbability(int rollIndex) const { return m_probability[rollIndex - kFirstRoll]; }

private:
    DiceSets();
    static int key(const FaceCounts& counts);
    std::array<DiceSet, kDiceSets> m_sets{};
    std::array<double, kRolls> m_probability{};
    std::array<std::int16_t, 6 * 6 * 6 * 6 * 6 * 6> m_index{};
};

} // namespace quintabble::coach
