#pragma once
// Why the high-score table could not be written, told by what it says rather than in words, for a
// screen that words the report in the player's language: an entry of the message catalogue with
// its arguments. The engine's own report (the English the engine tool and the terminal show) is
// kept beside it, word for word as before.

#include <string>

namespace quintabble {

struct WriteReason {
    // The catalogue's entry: "scores.reason.unreadable", "scores.reason.locked"...; nullptr for the
    // system's own words for `error`.
    const char* id = nullptr;
    int error = 0;             // the system's error number: a system reason, or why a lock file was refused
    long long waitMs = 0;      // "scores.reason.locked": how long the lock was waited for
    std::string lockPath = {}; // the lock file, for the lock file's reasons
    std::string standing = {}; // "scores.reason.lock_is.*": what stands at the lock's place ("a folder"...)
};

} // namespace quintabble
