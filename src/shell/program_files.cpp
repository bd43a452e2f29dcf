#include "shell/program_files.h"

#include "highscores/score_file_location.h"

#include <QDir>

namespace quintabble {

QString soundsFolder(const QString& programDir) {
    const QDir program(programDir);
    if (ScoreFileLocation::isInstalled(programDir))
        return QDir::cleanPath(program.filePath(QStringLiteral(QUINTABBLE_INSTALLED_SOUNDS)));
    return program.filePath(QStringLiteral("sounds"));
}

} // namespace quintabble
