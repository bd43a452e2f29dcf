#pragma once
// The "HELD" markers the computer's rules show, and the ways a rule sets them: every die of a
// face, or one die of each face of a run, with FaceLeft, the working counts, saying which faces
// a run may still take. None of them ever hides a marker.
//
// Why without a test per die: which dice a rule keeps depends on the roll, and a test the
// processor cannot guess costs more than the operation itself, on every roll the computer sees.
// So every die's marker is worked out as a value and or-ed in.

#include "scoring/face_counts.h"
#include "scoring/scorecard.h"

#include <algorithm>

namespace quintabble {

// Marks every die that shows `face`.
inline void holdFace(Arr1<bool, kDice>& held, const DiceValues& dice, int face) {
    for (int d = 1; d <= kDice; ++d) held[d] = held[d] | (dice[d] == face);
}

// Marks one die of each face low..high that `faceLeft` still counts, the lowest-numbered die
// that shows it, and crosses the face off `faceLeft`.
inline void holdRun(Arr1<bool, kDice>& held, const DiceValues& dice, Arr1<int, kFaces>& faceLeft, int low, int high) {
    for (int d = 1; d <= kDice; ++d) {
        const int v = dice[d];
        const bool take = (low <= v) & (v <= high) & (faceLeft[v] != 0);
        held[d] = held[d] | take;
        faceLeft[v] = take ? 0 : faceLeft[v];
    }
}

// `faceLeft` back to the face counts.
inline void resetFaceLeft(Arr1<int, kFaces>& faceLeft, const FaceCounts& counts) {
    for (int f = 1; f <= kFaces; ++f) faceLeft[f] = counts[f];
}

// `faceLeft` down to 1 for every face some die shows (0 for the others).
inline void markFacesPresent(Arr1<int, kFaces>& faceLeft) {
    for (int f = 1; f <= kFaces; ++f) faceLeft[f] = std::min(faceLeft[f], 1);
}

} // namespace quintabble
