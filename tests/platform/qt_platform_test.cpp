// The settings store on disk: the file QSettings keeps, read only when it is a regular file and
// never written through a symbolic link or into a pipe, each in a scratch folder.

#include "platform/qt_platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <filesystem>

#include <sys/stat.h>

using namespace quintabble;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class SettingsOnDisk : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir.filePath("Quintabble"))); }
    QTemporaryDir dir;
    QString file = dir.filePath("Quintabble/Quintabble.conf");
    QtSettingsStore store{dir.path()};
    std::string get(const char* key) { return store.get("Quintabble", "Settings", key, "none"); }
};

TEST_F(SettingsOnDisk, TheFileIsTheOneQSettingsNames) {
    EXPECT_EQ(QtSettingsStore().fileFor("Quintabble"), QSettings("Quintabble", "Quintabble").fileName());
    EXPECT_EQ(store.fileFor("Quintabble"), file);
    EXPECT_EQ(get("MainLeft"), "none");
    store.set("Quintabble", "Settings", "MainLeft", "4800");
    store.set("Quintabble", "Settings", "MainTop", "-15");
    EXPECT_EQ(get("MainLeft"), "4800");
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("Settings/MainTop").toString(), "-15");
}

TEST_F(SettingsOnDisk, ALinkIsReadButReplacedItselfAndItsTargetLeftAlone) {
    const QString target = dir.filePath("kept-elsewhere.conf");
    const QByteArray targetBytes = "[Settings]\nMainLeft=300\nMainTop=45\n";
    writeFile(target, targetBytes);
    ASSERT_TRUE(QFile::link(target, file));
    EXPECT_EQ(get("MainLeft"), "300");

    store.set("Quintabble", "Settings", "MainLeft", "600");
    EXPECT_EQ(readFile(target), targetBytes);
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    EXPECT_EQ(get("MainLeft"), "600");
    EXPECT_EQ(get("MainTop"), "45") << "what the file held before is kept";
}

TEST_F(SettingsOnDisk, APipeIsNeitherReadNorWritten) {
    // Nobody writes into the pipe: a read that waited for a writer would never end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    EXPECT_EQ(get("MainLeft"), "none");
    store.set("Quintabble", "Settings", "MainLeft", "600");
    const std::filesystem::path pipe = QFile::encodeName(file).toStdString();
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(pipe)));

    // A link to the pipe is replaced itself.
    const QString link = dir.filePath("Other/Other.conf");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Other")));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(store.get("Other", "Settings", "MainLeft", "none"), "none");
    store.set("Other", "Settings", "MainLeft", "7");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(store.get("Other", "Settings", "MainLeft", "none"), "7");
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(pipe)));
}

} // namespace
