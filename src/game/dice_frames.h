#pragma once
// The frames of a tumbling die. The 24 animation frames form six groups of four; the first frame
// of group g (frame 4g - 3) shows the die at rest with face FrameFace[g] uppermost, and the three
// after it tumble it towards the next group's face, so stepping forward through the frames (24
// followed by 1) rolls the die through the faces 1, 3, 2, 6, 4, 5, 1 ... A die's value is always
// the face of its frame's group, while it tumbles too. The rolls, the pictures drawn for each
// frame and the tests all read this one table.

#include "scoring/scorecard.h"

namespace quintabble {

constexpr int kDieFrames = 24;

inline constexpr Arr1<int, 6> FrameFace{0, 1, 3, 2, 6, 4, 5};

// The face shown by die frame 1..24.
constexpr int faceOfFrame(int frame) { return FrameFace[(frame + 3) / 4]; }

// The resting frame that shows `face` uppermost: 1, 5, 9, 13, 17 or 21.
constexpr int restingFrameOf(int face) {
    for (int g = 1; g <= 6; ++g)
        if (FrameFace[g] == face) return 4 * g - 3;
    return 0;
}

} // namespace quintabble
