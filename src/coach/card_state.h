#pragma once
// Where a column stands between two turns, as far as the rest of the game is concerned: which
// lines are scored, the upper subtotal (capped at 63, since only reaching 63 matters), and whether
// the five-of-a-kind line holds a non-zero score (which makes every further five of a kind worth
// 100 more and a joker on the straights). Points already scored do not change what is to come.

#include "scoring/hand.h"
#include "scoring/scorecard.h"

#include <cstdint>

namespace quintabble::coach {

constexpr int kLines = kRounds;
constexpr std::uint16_t kAllFilled = (1u << kLines) - 1;
constexpr int kUpperStates = kUpperBonusThreshold + 1; // 0..63
constexpr int kStates = (1 << kLines) * 2 * kUpperStates;
constexpr int kFiveOfAKindLine = Row::FiveOfAKind;

// The bit of a scorable line among the 13: the upper lines are bits 0-5, the lower lines bits 6-12.
constexpr int lineBit(int line) { return line <= Row::Sixes ? line - Row::Ones : line - Row::ThreeOfAKind + 6; }
constexpr int lineOfBit(int bit) { return kScorableLines[bit]; }
constexpr bool isUpperLine(int line) { return line >= Row::Ones && line <= Row::Sixes; }

struct CardState {
    std::uint16_t filled = 0; // bit lineBit(r): line r is scored
    int upper = 0;            // the upper subtotal, capped at 63
    bool extraBonusReady = false;

    constexpr bool isFilled(int line) const { return (filled >> lineBit(line)) & 1; }
    constexpr bool finished() const { return filled == kAllFilled; }
    constexpr int index() const { return (filled << 7) | (extraBonusReady ? 1 << 6 : 0) | upper; }
    constexpr bool operator==(const CardState&) const = default;
};

// The upper subtotal after adding `points`, capped.
constexpr int upperAfter(int upper, int points) {
    return upper + points >= kUpperBonusThreshold ? kUpperBonusThreshold : upper + points;
}

} // namespace quintabble::coach
