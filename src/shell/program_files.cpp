/*
 * Chooses the folders for sound effects and translations. When ScoreFileLocation reports an
 * installed copy, they are the build-time install paths joined to the program directory and
 * normalised lexically. Otherwise they are subfolders of the program directory itself.
 */
#include "shell/program_files.h"

#include "highscores/qt/score_file_location.h"

namespace quintabble {

std::filesystem::path soundsFolder(const std::filesystem::path& programDir) {
    if (ScoreFileLocation::isInstalled(programDir))
        return (programDir / QUINTABBLE_INSTALLED_SOUNDS).lexically_normal();
    return programDir / "sounds";
}

std::filesystem::path translationsFolder(const std::filesystem::path& programDir) {
    if (ScoreFileLocation::isInstalled(programDir))
        return (programDir / QUINTABBLE_INSTALLED_TRANSLATIONS).lexically_normal();
    return programDir / "translations";
}

} // namespace quintabble
