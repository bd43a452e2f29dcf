#pragma once
// The program directory: the folder that holds the running executable, beside which lie its sound
// module, its "sounds" folder and, for a build or a portable copy, its high-score table.

#include <filesystem>

namespace quintabble {

// The folder as the system names it, byte for byte: a folder whose name is not valid UTF-8 is
// kept as it is (Qt's text paths cannot hold it: QCoreApplication::applicationDirPath() is then
// empty). Empty only when the system does not say where the executable is.
std::filesystem::path programDirectory();

} // namespace quintabble
