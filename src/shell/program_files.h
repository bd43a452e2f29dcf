#pragma once
// Where the game finds the files that come with it. A build or a portable copy holds everything in
// its program directory ("sounds" beside the executable); an installed copy (its program
// directory holds "quintabble.installed") keeps its sound effects and its translations with the other
// data that is the same on every architecture, under share/, at paths fixed by the install.

#include <filesystem>

namespace quintabble {

// The folder of the sound effects for the program in `programDir`, both as the system names them,
// byte for byte (the program directory's name need not be valid UTF-8).
std::filesystem::path soundsFolder(const std::filesystem::path& programDir);
// The folder of the game's translations (quintabble_<language>.qm) for the program in `programDir`.
std::filesystem::path translationsFolder(const std::filesystem::path& programDir);

} // namespace quintabble
