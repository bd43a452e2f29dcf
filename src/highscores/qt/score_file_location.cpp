/*
 * Decides where the high-score table is read, written and, for a writable program directory that
 * is not installed, where a refused write falls back to. The Qt-text overloads turn their text
 * into system-byte paths and pass them to the path overloads. forProgram supplies the executable's
 * folder and the user's data folder; the two-folder choose probes whether the program directory
 * can be written before the three-argument choose picks between the two files.
 */
#include "highscores/qt/score_file_location.h"

#include "highscores/score_file.h"
#include "platform/base_folders.h"
#include "platform/program_directory.h"

#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace quintabble {

namespace {

// Empty text gives an empty path; other text becomes the system's bytes through Qt's file-name
// encoding.
std::filesystem::path pathOf(const QString& path) {
    return path.isEmpty() ? std::filesystem::path() : std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString textOf(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// An error while checking counts as the file being absent.
bool standsThere(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

ScoreFileLocation ScoreFileLocation::forProgram() {
    const Path user = userBaseFolder(BaseFolder::Data) / "Quintabble";
    const Path program = programDirectory();
    // A program that cannot find its own folder keeps its table in the user's: never in whatever
    // folder it was started from.
    if (program.empty()) return {user / kScoreFileName, user / kScoreFileName};
    return choose(program, user);
}

QString ScoreFileLocation::userDataDir() {
    return QFile::decodeName((userBaseFolder(BaseFolder::Data) / "Quintabble").c_str());
}

bool ScoreFileLocation::canWriteIn(const Path& dir) {
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return false;
    // mkstemp replaces the six X's with a unique suffix, so the probe never overwrites an existing
    // file; it is removed at once.
    std::string probe = (dir / ".quintabble-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool ScoreFileLocation::canWriteIn(const QString& dir) { return canWriteIn(pathOf(dir)); }

bool ScoreFileLocation::isInstalled(const Path& programDir) {
    std::error_code error;
    return std::filesystem::is_regular_file(programDir / kInstalledMarkerName, error);
}

ScoreFileLocation ScoreFileLocation::choose(const Path& programDir, const Path& userDataDir) {
    // An installed copy never writes into its program directory, so that is not even tried.
    return choose(programDir, userDataDir, !isInstalled(programDir) && canWriteIn(programDir));
}

ScoreFileLocation ScoreFileLocation::choose(const Path& programDir, const Path& userDataDir, bool programDirWritable) {
    const Path shared = programDir / kScoreFileName;
    const Path own = userDataDir / kScoreFileName;
    const bool installed = isInstalled(programDir);
    // isInstalled is checked again, so passing programDirWritable true cannot make an installed
    // copy write its program directory. Example: a writable folder without the file while the
    // user's file exists gives read = user's file, write = program directory's, fallback = user's.
    if (programDirWritable && !installed) return {standsThere(shared) || !standsThere(own) ? shared : own, shared, own};
    // No fallback here: the user's file is already the write place.
    return {standsThere(own) ? own : shared, own};
}

ScoreFileLocation ScoreFileLocation::choose(const QString& programDir, const QString& userDataDir) {
    return choose(pathOf(programDir), pathOf(userDataDir));
}

ScoreFileLocation ScoreFileLocation::choose(const QString& programDir, const QString& userDataDir,
                                            bool programDirWritable) {
    return choose(pathOf(programDir), pathOf(userDataDir), programDirWritable);
}

ScoreFileLocation ScoreFileLocation::file(const QString& path) { return {pathOf(path), pathOf(path)}; }

QString ScoreFileLocation::readPath() const { return textOf(m_read); }
QString ScoreFileLocation::writePath() const { return textOf(m_write); }
QString ScoreFileLocation::fallbackPath() const { return textOf(m_fallback); }

} // namespace quintabble
