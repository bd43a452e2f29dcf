// Where the game finds its sounds: beside the program in a build or a portable copy, under share/
// in an installed tree, wherever that tree stands.

#include "highscores/qt/score_file_location.h"
#include "shell/program_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quintabble;

namespace {
std::filesystem::path pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }
} // namespace

TEST(soundsFolder, BesideTheProgramOrUnderShareWhenInstalled) {
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    const QString program = root.filePath(QStringLiteral(QUINTABBLE_PROGRAM_DIR));
    ASSERT_TRUE(QDir().mkpath(program));
    EXPECT_EQ(soundsFolder(pathOf(program)), pathOf(program + "/sounds"));

    QFile marker(QDir(program).filePath(kInstalledMarkerName));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(soundsFolder(pathOf(program)), pathOf(root.filePath(QStringLiteral(QUINTABBLE_SOUNDS_INSTALL_DIR))));
}
