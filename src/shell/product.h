#pragma once
// The program's own names and version, as its screens show them. The version numbers come from
// the project's version in the build files.

#include <string>

namespace quintabble {

inline constexpr char kProductName[] = "Quintabble";
inline constexpr char kCompanyName[] = "Kelvoran Software";

inline constexpr int kVersionMajor = QUINTABBLE_VERSION_MAJOR;
inline constexpr int kVersionMinor = QUINTABBLE_VERSION_MINOR;
inline constexpr int kVersionRevision = QUINTABBLE_VERSION_REVISION;

// The three numbers joined by ".", each a plain integer: "1.0.7".
inline std::string versionNumbers() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

} // namespace quintabble
