/*
 * Reads the /proc/self/exe link for the executable's folder; an error or a relative target gives
 * an empty path.
 */
#include "platform/program_directory.h"

#include <system_error>

namespace quintabble {

std::filesystem::path programDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return {};
    return program.parent_path();
}

} // namespace quintabble
