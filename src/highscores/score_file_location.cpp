/*
 * Picks the table's read, write and fallback files from the program directory and the user's data
 * folder. forProgram passes the real folders to choose, which checks for the install marker and
 * tries a temporary file before deciding. paths then converts the three QStrings into filesystem
 * paths for the engine, and an empty one stays an empty path.
 */
#include "highscores/score_file_location.h"

#include "highscores/score_file.h"
#include "platform/base_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace quintabble {

namespace {

std::filesystem::path pathOf(const QString& path) {
    return path.isEmpty() ? std::filesystem::path() : std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

ScoreFileLocation ScoreFileLocation::forProgram() {
    return choose(QCoreApplication::applicationDirPath(), userDataDir());
}

QString ScoreFileLocation::userDataDir() {
    return QFile::decodeName((userBaseFolder(BaseFolder::Data) / "Quintabble").c_str());
}

// A path that is not a folder gives false without a try. The probe file is removed again when it
// goes out of scope.
bool ScoreFileLocation::canWriteIn(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".quintabble-XXXXXX")));
    return probe.open();
}

bool ScoreFileLocation::isInstalled(const QString& programDir) {
    return QFileInfo(QDir(programDir).filePath(QString::fromLatin1(kInstalledMarkerName))).isFile();
}

ScoreFileLocation ScoreFileLocation::choose(const QString& programDir, const QString& userDataDir) {
    // An installed copy never writes into its program directory, so that is not even tried.
    return choose(programDir, userDataDir, !isInstalled(programDir) && canWriteIn(programDir));
}

ScoreFileLocation ScoreFileLocation::choose(const QString& programDir, const QString& userDataDir,
                                            bool programDirWritable) {
    const QString name = QString::fromLatin1(kScoreFileName);
    const QString shared = QDir(programDir).filePath(name);
    const QString own = QDir(userDataDir).filePath(name);
    const bool installed = isInstalled(programDir);
    // The shared table wins unless only the user's copy exists: with shared missing and own
    // present, the screen reads own but still writes shared, with own as fallback. An installed
    // copy reads shared until own exists and writes only own.
    if (programDirWritable && !installed)
        return {QFileInfo::exists(shared) || !QFileInfo::exists(own) ? shared : own, shared, own};
    return {QFileInfo::exists(own) ? own : shared, own};
}

ScoreFileLocation ScoreFileLocation::file(const QString& path) { return {path, path}; }

ScoreFilePaths ScoreFileLocation::paths() const { return {pathOf(m_read), pathOf(m_write), pathOf(m_fallback)}; }

} // namespace quintabble
