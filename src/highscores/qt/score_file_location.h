#pragma once
// Where the high-score file lives.
//
// An installed copy (its program directory holds the file "quintabble.installed", which the
// install puts there) keeps its table in the user's data folder, starting from the program
// directory's table (if any) while the user has none yet; it never writes into the program
// directory, even one it could write.
//
// A build or a portable copy keeps "Quintabble.sco" in its program directory when that folder can
// be written, else in the user's data folder. A write that the program directory refuses (full,
// read-only) goes to the user's data folder instead, and the table stays there.
//
// Either way the table is read from where it will be written; while that file does not exist
// yet, from the other place.
//
// Paths are kept as the system's bytes: a program directory whose name is not valid UTF-8 is still
// the program directory (Qt's text paths cannot hold such a name).

#include "highscores/high_scores.h"

#include <QString>

#include <filesystem>

namespace quintabble {

// The file whose presence in the program directory marks an installed copy.
inline constexpr char kInstalledMarkerName[] = "quintabble.installed";

class ScoreFileLocation {
public:
    using Path = std::filesystem::path;

    // The file of this program: program directory = the folder of the running executable
    // (programDirectory()), user data folder = the user's data base folder + "/Quintabble".
    static ScoreFileLocation forProgram();
    // The same rule for given folders.
    static ScoreFileLocation choose(const Path& programDir, const Path& userDataDir);
    static ScoreFileLocation choose(const Path& programDir, const Path& userDataDir, bool programDirWritable);
    static ScoreFileLocation choose(const QString& programDir, const QString& userDataDir);
    static ScoreFileLocation choose(const QString& programDir, const QString& userDataDir, bool programDirWritable);
    // One file, read and written in place.
    static ScoreFileLocation file(const QString& path);

    // True when a new file can be made in `dir` (tried, not guessed from permission bits).
    static bool canWriteIn(const Path& dir);
    static bool canWriteIn(const QString& dir);
    // True for an installed copy's program directory.
    static bool isInstalled(const Path& programDir);
    static QString userDataDir();

    // The places as text, for people to read (a name that is not UTF-8 shows replacement marks).
    QString readPath() const;
    QString writePath() const;
    // Where a write goes that the folder of writePath() refuses; empty when there is no such place.
    QString fallbackPath() const;
    ScoreFilePaths paths() const { return {m_read, m_write, m_fallback}; }

private:
    ScoreFileLocation(Path read, Path write, Path fallback = {})
        : m_read(std::move(read)), m_write(std::move(write)), m_fallback(std::move(fallback)) {}
    Path m_read;
    Path m_write;
    Path m_fallback;
};

} // namespace quintabble
