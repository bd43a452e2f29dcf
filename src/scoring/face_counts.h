#pragma once
// How many of the five dice show each face, packed into one machine word.
//
// Why packed: the computer's rules and the coach ask these counts of every roll they consider.
// As one word a hand's counts are made in a register and copied whole (counted into an array of
// bytes, they were copied by reading back bytes just written one at a time, which held the
// processor up on every roll), and the shape questions (which faces are shown, which exactly
// twice) are answered for all six faces at once, without a test per face that the processor
// cannot guess with dice.

#include <bit>
#include <cstdint>

namespace quintabble {

constexpr int kFaces = 6;

// How many of the five dice show each face 1..6.
class FaceCounts {
public:
    constexpr FaceCounts() = default;
    template <class Dice> constexpr explicit FaceCounts(const Dice& dice) {
        for (const int value : dice) add(value);
    }

    constexpr int operator[](int face) const { return static_cast<int>((m_counts >> (8 * face)) & 0xffu); }
    // `times` may take dice away, never more than the face has.
    constexpr void add(int face, int times = 1) { m_counts += static_cast<std::uint64_t>(times) << (8 * face); }
    constexpr bool present(int face) const { return (*this)[face] > 0; }
    // The dice added up.
    constexpr int sum() const {
        int total = 0;
        for (int f = 1; f <= kFaces; ++f) total += f * (*this)[f];
        return total;
    }
    // The faces shown by exactly `times` dice, as a set of bits: bit f for face f. A count is
    // `times` where the two differ in no bit, and the six counts are compared at once.
    constexpr unsigned facesShown(int times) const {
        return ~topBitsSet((m_counts ^ kEachByte * static_cast<std::uint64_t>(times)) + kAddToTopBit) & kFaceBits;
    }
    // The lowest face shown by exactly `times` dice; 0 if none.
    constexpr int faceShown(int times) const {
        // A mark past face 6 stands for "none", so the search needs no test of its own.
        const int lowest = std::countr_zero(facesShown(times) | 1u << (kFaces + 1));
        return lowest <= kFaces ? lowest : 0;
    }
    // The faces shown, as a set of bits: bit f is set when some die shows face f.
    constexpr unsigned shown() const { return topBitsSet(m_counts + kAddToTopBit) & kFaceBits; }
    // Every face of `faces` (a set as shown() gives) is shown.
    constexpr bool showsAll(unsigned faces) const { return (shown() & faces) == faces; }
    constexpr bool operator==(const FaceCounts&) const = default;

private:
    static constexpr std::uint64_t kEachByte = 0x0101010101010101u;
    // Every count is below 0x80 (there are five dice), so adding 0x7f to its byte never carries
    // into the next one, and sets the byte's top bit exactly when the count is not zero.
    static constexpr std::uint64_t kAddToTopBit = 0x7f * kEachByte;
    static constexpr unsigned kFaceBits = 0x7eu; // bits 1..6
    // Bit f set where byte f's top bit is: the eight bits brought together by one multiplication,
    // which moves bit 8f to bit 56 + f, each product on a bit of its own so that nothing carries.
    static constexpr unsigned topBitsSet(std::uint64_t bytes) {
        return static_cast<unsigned>((((bytes >> 7) & kEachByte) * 0x0102040810204080u) >> 56);
    }

    // Face f's count in byte f (byte 0 unused).
    std::uint64_t m_counts = 0;
};

} // namespace quintabble
