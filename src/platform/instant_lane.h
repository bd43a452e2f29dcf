#pragma once
// The unwatched lane of the clock: where a pause may end without waiting for its wake-up.
//
// Why: on a virtual clock run with nothing watching (VirtualClock::runUnwatched), a pause with no
// other wake-up due before its end would be the very next wake-up to fire, with nothing to run in
// between. The paused code may just as well go straight on with the clock moved to the pause's
// end, which spares a whole simulated game the round trip of every pause and animation frame
// through the clock's queue while it runs the same code at the same virtual times.

#include <bit>
#include <cstdint>
#include <limits>

namespace quintabble {

// `start` with `seconds` added `count` times, each sum rounded as it is made: exactly what a run
// of that many pauses one after another adds up to, without waiting for one sum to finish before
// starting the next. Between two powers of two every double is a multiple of the same spacing, so
// once the first sum is rounded each further one adds the same rounded step; a run that stays
// below the next power of two is one multiplication. Any other run is added up one by one.
inline double addedUp(double start, double seconds, int count) {
    if (count <= 0) return start;
    const double first = start + seconds;
    if (count == 1) return first;
    const double step = (first + seconds) - first;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(first);
    constexpr std::uint64_t kExponent = 0x7ff0000000000000u;
    // The power of two above `first` (infinity above the largest ones).
    const double top = std::bit_cast<double>((bits & kExponent) + 0x0010000000000000u);
    const double end = first + (count - 1) * step;
    if (first > 0 && (bits & kExponent) != 0 && (bits & kExponent) != kExponent && end < top) return end;
    double t = first;
    for (int taken = 1; taken < count; ++taken) t += seconds;
    return t;
}

// A virtual clock's time and its earliest wake-up, open to the pauses while the clock runs
// unwatched.
class InstantLane {
public:
    // Takes a pause of `seconds` from now at once if nothing else is due before its end.
    bool pass(double seconds) {
        const double end = now + seconds;
        if (!(end < nextDue)) return false;
        now = end;
        return true;
    }
    // Takes up to `count` pauses of `seconds` one after another, each at once as pass()
    // would; returns how many were taken.
    int passMany(int count, double seconds) {
        double t = now;
        const double due = nextDue;
        int taken = 0;
        if (due == std::numeric_limits<double>::infinity()) {
            // Nothing else waits: every pause is taken, each added on as it would be.
            now = addedUp(t, seconds, count);
            return count > 0 ? count : 0;
        }
        for (; taken < count; ++taken) {
            const double end = t + seconds;
            if (!(end < due)) break;
            t = end;
        }
        now = t;
        return taken;
    }
    double now = 0.0;
    // The earliest wake-up registered; infinity when there is none.
    double nextDue = std::numeric_limits<double>::infinity();
};

} // namespace quintabble
