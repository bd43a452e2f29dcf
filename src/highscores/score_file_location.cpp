#include "highscores/score_file_location.h"

#include "highscores/score_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace quintabble {

ScoreFileLocation ScoreFileLocation::forProgram() {
    return choose(QCoreApplication::applicationDirPath(), userDataDir());
}

QString ScoreFileLocation::userDataDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quintabble");
}

bool ScoreFileLocation::canWriteIn(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".quintabble-XXXXXX")));
    return probe.open();
}

ScoreFileLocation ScoreFileLocation::choose(const QString& programDir, const QString& userDataDir) {
    return choose(programDir, userDataDir, canWriteIn(programDir));
}

ScoreFileLocation ScoreFileLocation::choose(const QString& programDir, const QString& userDataDir,
                                            bool programDirWritable) {
    const QString name = QString::fromLatin1(kScoreFileName);
    const QString shared = QDir(programDir).filePath(name);
    if (programDirWritable) return {shared, shared};
    const QString own = QDir(userDataDir).filePath(name);
    return {QFileInfo(own).isFile() ? own : shared, own};
}

ScoreFileLocation ScoreFileLocation::file(const QString& path) { return {path, path}; }

ScoreFilePaths ScoreFileLocation::paths() const {
    return {std::filesystem::path(QFile::encodeName(m_read).toStdString()),
            std::filesystem::path(QFile::encodeName(m_write).toStdString())};
}

} // namespace quintabble
