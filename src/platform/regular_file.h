#pragma once
// Reading a file that the program did not make itself (the high-score table, a sound effect)
// without trusting what stands at its path: only a regular file is read, never a named pipe, a
// device or a folder, and never more than a given number of bytes. A pipe that nobody writes or a
// link to an endless device would otherwise hang the program or fill its memory.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quintabble {

enum class WhenLarger {
    Refuse,   // a file larger than the limit counts as no file at all
    ReadStart // a larger file is read as far as the limit
};

// The bytes of the regular file at `path` (a symbolic link is followed to its target), at most
// `limit` of them; nullopt when there is nothing there, it is not a regular file, it cannot be
// read, or (with WhenLarger::Refuse) it is larger than `limit`.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit, WhenLarger larger);

// Writes all of `bytes` to the open file `fd`, going on after a write that was interrupted or
// took only a part; false on an error (errno says which).
bool writeAll(int fd, std::string_view bytes);

// What stands at `path` if it is neither a regular file nor nothing, for a message: "a folder",
// "a named pipe", "a device", "a socket", "a symbolic link" (which is not followed); empty for a
// regular file or nothing at all.
std::string otherThanAFile(const std::filesystem::path& path);

} // namespace quintabble
