/*
 * Builds, once, a numbered table of every set of zero to five dice, smallest sets first, with
 * links to the sets one die larger or smaller and, for full rolls, each roll's chance. A base-6
 * key of the face counts indexes m_index, which turns counts into a set's number.
 */
#include "coach/dice_sets.h"

#include <algorithm>
#include <vector>

namespace quintabble::coach {

const DiceSets& DiceSets::instance() {
    static const DiceSets sets;
    return sets;
}

// Counts 0..5 of each face as the digits of a number in base 6.
int DiceSets::key(const FaceCounts& counts) {
    // Face 6 is the most significant digit: two ones and one six give 1·7776 + 2 = 7778.
    int k = 0;
    for (int f = kFaces; f >= 1; --f) k = k * 6 + counts[f];
    return k;
}

int DiceSets::indexOf(const FaceCounts& counts) const { return m_index[key(counts)]; }

DiceSets::DiceSets() {
    std::vector<FaceCounts> all;
    for (int size = 0; size <= kDice; ++size) {
        // Every way of spreading `size` dice over the six faces, in a fixed order.
        std::array<int, kFaces + 1> c{};
        // The last face takes the dice still left, so each spread has exactly `size` dice; more
        // dice go on lower faces first.
        const auto spread = [&](auto& self, int face, int left) -> void {
            if (face == kFaces) {
                c[face] = left;
                FaceCounts counts;
                for (int f = 1; f <= kFaces; ++f) counts.add(f, c[f]);
                all.push_back(counts);
                return;
            }
            for (int n = left; n >= 0; --n) {
                c[face] = n;
                self(self, face + 1, left - n);
            }
        };
        spread(spread, 1, size);
    }
    // Keys that no set of at most five dice produces stay -1.
    m_index.fill(-1);
    for (int i = 0; i < kDiceSets; ++i) {
        m_sets[i].counts = all[i];
        m_sets[i].size = 0;
        for (int f = 1; f <= kFaces; ++f) m_sets[i].size += all[i][f];
        m_index[key(all[i])] = static_cast<std::int16_t>(i);
    }
    for (DiceSet& set : m_sets) {
        for (int f = 1; f <= kFaces; ++f) {
            set.plusDie[f] = -1;
            // A set that already has five dice keeps -1 for every face, since nothing can be
            // added.
            if (set.size < kDice) {
                FaceCounts more = set.counts;
                more.add(f);
                set.plusDie[f] = m_index[key(more)];
            }
            if (set.counts.present(f)) {
                FaceCounts fewer = set.counts;
                fewer.add(f, -1);
                // Only faces that are present give a smaller set, and minusDieCount counts them.
                set.minusDie[set.minusDieCount++] = m_index[key(fewer)];
            }
        }
    }
    constexpr int factorial[] = {1, 1, 2, 6, 24, 120};
    for (int r = 0; r < kRolls; ++r) {
        const FaceCounts& counts = m_sets[kFirstRoll + r].counts;
        int orders = factorial[kDice];
        // Distinct orders of the five dice out of 6^5 = 7776: for 3 3 3 5 5, 120 / (6·2) = 10, so
        // its chance is 10/7776.
        for (int f = 1; f <= kFaces; ++f) orders /= factorial[counts[f]];
        m_probability[r] = orders / 7776.0;
    }
}

} // namespace quintabble::coach
