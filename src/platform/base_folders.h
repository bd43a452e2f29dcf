#pragma once
// The user's base folders for settings, data and caches, by the freedesktop rule: the folder that
// XDG_CONFIG_HOME, XDG_DATA_HOME or XDG_CACHE_HOME names when it is an absolute path, otherwise
// ~/.config, ~/.local/share or ~/.cache. A relative path in one of these variables is ignored,
// as the rule demands: it would put the player's files wherever the game happened to be started.

#include <filesystem>

namespace quintabble {

enum class BaseFolder { Config, Data, Cache };

// The folder itself (it may not exist yet). The home folder is $HOME when that is an absolute
// path, else the one the password database gives, else the root folder.
std::filesystem::path userBaseFolder(BaseFolder kind);

} // namespace quintabble
