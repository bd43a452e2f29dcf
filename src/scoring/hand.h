#pragma once
// The shapes a hand of five dice can take, and the points each scorable line gives for a hand.
// Line scoring, the computer's rules and the coach all ask these same questions, so each shape is
// written down once, here.

#include "scoring/face_counts.h"
#include "scoring/scorecard.h"

#include <array>
#include <initializer_list>

namespace quintabble {

// The face counts of dice 1..5.
constexpr FaceCounts countFaces(const DiceValues& dice) {
    FaceCounts counts;
    for (int d = 1; d <= kDice; ++d) counts.add(dice[d]);
    return counts;
}

// Some face shown by at least `k` dice.
constexpr bool ofAKind(const FaceCounts& c, int k) {
    bool some = false;
    for (int f = 1; f <= kFaces; ++f) some |= c[f] >= k;
    return some;
}

// A set of faces as FaceCounts::shown() gives it.
constexpr unsigned faceSet(std::initializer_list<int> faces) {
    unsigned set = 0;
    for (const int f : faces) set |= 1u << f;
    return set;
}

constexpr bool fiveOfAKind(const FaceCounts& c) { return ofAKind(c, 5); }

// Three of one face and two of another. Counted as the old score sheets count it: 15 for a face
// shown three times, 10 for one shown twice and, where five of a kind counts too, 25 for a face
// shown five times; the hand is a full house when that comes to exactly 25.
enum class FiveOfAKind { Counts, DoesNotCount };
constexpr bool fullHouse(const FaceCounts& c, FiveOfAKind five) {
    int points = 0;
    for (int f = 1; f <= kFaces; ++f) {
        if (c[f] == 3) points += 15;
        if (c[f] == 2) points += 10;
        if (c[f] == 5 && five == FiveOfAKind::Counts) points += 25;
    }
    return points == 25;
}

// Four faces in sequence. The middle faces 3 and 4 are in every run of four; the highest of
// 1-2-3-4, 2-3-4-5 and 3-4-5-6 that the dice hold is named by its lowest face, 0 if none.
constexpr int lowStraightStart(const FaceCounts& c) {
    if (c.showsAll(faceSet({3, 4, 5, 6}))) return 3;
    if (c.showsAll(faceSet({2, 3, 4, 5}))) return 2;
    if (c.showsAll(faceSet({1, 2, 3, 4}))) return 1;
    return 0;
}
constexpr bool lowStraight(const FaceCounts& c) { return lowStraightStart(c) != 0; }

// Five faces in sequence: 2, 3, 4 and 5 with a 1 or a 6.
constexpr bool highStraight(const FaceCounts& c) {
    return c.showsAll(faceSet({2, 3, 4, 5})) && (c.shown() & faceSet({1, 6})) != 0;
}

// The points a scorable line gives for a hand. `joker`: this hand earns the extra five-of-a-kind
// bonus (its line already holds a non-zero score), which makes it a full straight of
// either kind. Any five of a kind is a full house, joker or not.
constexpr int linePoints(int line, const FaceCounts& c, bool joker) {
    switch (line) {
    case Row::Ones:
    case Row::Twos:
    case Row::Threes:
    case Row::Fours:
    case Row::Fives:
    case Row::Sixes: return line * c[line];
    case Row::ThreeOfAKind: return ofAKind(c, 3) ? c.sum() : 0;
    case Row::FourOfAKind: return ofAKind(c, 4) ? c.sum() : 0;
    case Row::FullHouse: return fullHouse(c, FiveOfAKind::Counts) ? 25 : 0;
    case Row::LowStraight: return lowStraight(c) || joker ? 30 : 0;
    case Row::HighStraight: return highStraight(c) || joker ? 40 : 0;
    case Row::FiveOfAKind: return fiveOfAKind(c) ? 50 : 0;
    case Row::Chance: return c.sum();
    default: return 0;
    }
}

// Score of the extra bonus for each five of a kind after the first scored on its line.
constexpr int kExtraBonus = 100;
// The upper bonus, once the upper lines add up to this.
constexpr int kUpperBonus = 35;
constexpr int kUpperBonusThreshold = 63;

} // namespace quintabble
