#pragma once
// Where the high-score file lives. Normally "Quintabble.sco" in the program directory; when that
// folder cannot be written (a system-wide install), the user's own copy in their data folder,
// which starts from the program directory's table while the user has none yet.

#include "highscores/high_scores.h"

#include <QString>

namespace quintabble {

class ScoreFileLocation {
public:
    // The file of this program: program directory = QCoreApplication::applicationDirPath(),
    // user data folder = the generic data location + "/Quintabble".
    static ScoreFileLocation forProgram();
    // The same rule for given folders.
    static ScoreFileLocation choose(const QString& programDir, const QString& userDataDir);
    static ScoreFileLocation choose(const QString& programDir, const QString& userDataDir, bool programDirWritable);
    // One file, read and written in place.
    static ScoreFileLocation file(const QString& path);

    // True when a new file can be made in `dir` (tried, not guessed from permission bits).
    static bool canWriteIn(const QString& dir);
    static QString userDataDir();

    const QString& readPath() const { return m_read; }
    const QString& writePath() const { return m_write; }
    ScoreFilePaths paths() const;

private:
    ScoreFileLocation(QString read, QString write) : m_read(std::move(read)), m_write(std::move(write)) {}
    QString m_read;
    QString m_write;
};

} // namespace quintabble
