// The settings store on disk: the file QSettings keeps, read only when it is a regular file of a
// settings file's size and never written through a symbolic link or into a pipe, nor held up by
// what stands at the path of QSettings' own lock file; each in a scratch folder.

#include "platform/qt/qt_platform.h"
#include "support/in_the_way.h"
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quintabble;
using quintabble::test::InTheWay;
using quintabble::test::Watchdog;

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

// QSettings writes under a lock file of its own ("Quintabble.conf.lock") and waits for it without
// limit; whatever stands there, closing the program saves the position and ends.
class SettingsLockInTheWay : public SettingsOnDisk, public ::testing::WithParamInterface<InTheWay> {};

TEST_P(SettingsLockInTheWay, HoldsNothingUp) {
    const std::filesystem::path lock = QFile::encodeName(file + ".lock").toStdString();
    ASSERT_TRUE(plant(GetParam(), lock));
    {
        const Watchdog watchdog("saving the settings with " + describe(GetParam()) + " at the lock's path");
        store.set("Quintabble", "Settings", "MainLeft", "600");
        store.set("Quintabble", "Settings", "MainTop", "75");
        EXPECT_EQ(get("MainLeft"), "600");
        EXPECT_EQ(get("MainTop"), "75");
    }
    EXPECT_TRUE(stillThere(GetParam(), lock));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLockInTheWay, ::testing::ValuesIn(quintabble::test::kInTheWay),
                         [](const auto& info) { return caseName(info.param); });

TEST_F(SettingsOnDisk, AHugeFileIsNotReadAndIsReplaced) {
    // A sparse file of 2 GB: reading it whole would take seconds and gigabytes.
    {
        QFile huge(file);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("[Settings]\nMainLeft=300\n");
        ASSERT_TRUE(huge.resize(qint64(2) << 30));
    }
    const Watchdog watchdog("a 2 GB settings file");
    EXPECT_EQ(get("MainLeft"), "none");
    store.set("Quintabble", "Settings", "MainTop", "75");
    EXPECT_EQ(get("MainTop"), "75");
    EXPECT_EQ(get("MainLeft"), "none") << "nothing of the huge file was kept";
    EXPECT_LT(QFileInfo(file).size(), 100);
}

TEST_F(SettingsOnDisk, AFileThatCannotBeWrittenLeavesTheLinkAndTheOldFile) {
    // As on a full disk: no file of this process may grow beyond 4 bytes while the settings are
    // saved (the write fails with EFBIG instead of ENOSPC).
    const QString target = dir.filePath("kept-elsewhere.conf");
    const QByteArray targetBytes = "[Settings]\nMainLeft=300\n";
    writeFile(target, targetBytes);
    ASSERT_TRUE(QFile::link(target, file));
    const QString other = dir.filePath("Other/Other.conf");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Other")));
    const QByteArray otherBytes = "[Settings]\nMainTop=9\n";
    writeFile(other, otherBytes);

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    store.set("Quintabble", "Settings", "MainLeft", "600");
    store.set("Other", "Settings", "MainTop", "10");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(QFileInfo(file).isSymLink()) << "the link is still there";
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), target);
    EXPECT_EQ(readFile(target), targetBytes);
    EXPECT_EQ(readFile(other), otherBytes);
    EXPECT_EQ(QDir(dir.filePath("Quintabble")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Quintabble.conf"})
        << "no half-written file is left beside it";
    EXPECT_EQ(get("MainLeft"), "300");
}

} // namespace
