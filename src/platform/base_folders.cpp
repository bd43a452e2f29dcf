/*
 * Works out the user's config, data or cache folder from the XDG variable for that kind. When the
 * variable gives no absolute path, it falls back to a fixed subfolder of the home folder.
 */
#include "platform/base_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace quintabble {

namespace {

std::filesystem::path absoluteOrEmpty(const char* value) {
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path homeFolder() {
    if (auto home = absoluteOrEmpty(std::getenv("HOME")); !home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no limit to report, and then a 16384-byte buffer is used.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        if (auto home = absoluteOrEmpty(found->pw_dir); !home.empty()) return home;
    return "/";
}

} // namespace

std::filesystem::path userBaseFolder(BaseFolder kind) {
    // Config is the default, so any kind other than Data or Cache gets XDG_CONFIG_HOME and
    // .config.
    const char* variable = "XDG_CONFIG_HOME";
    const char* fallback = ".config";
    if (kind == BaseFolder::Data) {
        variable = "XDG_DATA_HOME";
        fallback = ".local/share";
    } else if (kind == BaseFolder::Cache) {
        variable = "XDG_CACHE_HOME";
        fallback = ".cache";
    }
    if (auto named = absoluteOrEmpty(std::getenv(variable)); !named.empty()) return named;
    return homeFolder() / fallback;
}

} // namespace quintabble
