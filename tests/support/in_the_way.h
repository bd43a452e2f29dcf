#pragma once
// What can stand where the program expects a file of its own (or nothing yet): a named pipe that
// nobody writes, a folder, a symbolic link to nothing. Planted by tests in scratch folders.

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace quintabble::test {

enum class InTheWay { NamedPipe, Folder, DanglingLink };

inline constexpr InTheWay kInTheWay[] = {InTheWay::NamedPipe, InTheWay::Folder, InTheWay::DanglingLink};

namespace detail {
struct InTheWayNames {
    const char* caseName;    // for a test case: "NamedPipe"
    const char* description; // as the program names it in a message: "a named pipe"
};
inline constexpr InTheWayNames kInTheWayNames[] = {
    {"NamedPipe", "a named pipe"}, {"Folder", "a folder"}, {"DanglingLink", "a symbolic link"}};
} // namespace detail

inline std::string describe(InTheWay thing) { return detail::kInTheWayNames[static_cast<int>(thing)].description; }
inline std::string caseName(InTheWay thing) { return detail::kInTheWayNames[static_cast<int>(thing)].caseName; }

// Puts it at `path` (whose folder must exist); false if that could not be done.
inline bool plant(InTheWay thing, const std::filesystem::path& path) {
    std::error_code error;
    switch (thing) {
    case InTheWay::NamedPipe: return ::mkfifo(path.c_str(), 0644) == 0;
    case InTheWay::Folder: return std::filesystem::create_directory(path, error);
    case InTheWay::DanglingLink:
        std::filesystem::create_symlink(path.parent_path() / "nothing-here", path, error);
        return !error;
    }
    return false;
}

// Whether it still stands at `path`, untouched in kind.
inline bool stillThere(InTheWay thing, const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    switch (thing) {
    case InTheWay::NamedPipe: return std::filesystem::is_fifo(status);
    case InTheWay::Folder: return std::filesystem::is_directory(status);
    case InTheWay::DanglingLink: return std::filesystem::is_symlink(status);
    }
    return false;
}

} // namespace quintabble::test
