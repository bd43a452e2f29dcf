// The Qt sound output on a machine without a sound server: names are found without regard to
// letter case, broken and missing files stay silent, the caller never waits for the audio
// thread, and closing right after a request neither hangs nor crashes.

#include "platform/qt/qt_sound.h"
#include "platform/wav_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quintabble;

namespace {

// Collects the outcomes the audio thread reports, and can hold that thread inside the report.
class Outcomes {
public:
    void attach(QtSoundOutput& output) {
        output.setOutcomeHandler([this](const QtSoundOutput::Outcome& outcome) {
            std::unique_lock lock(m_mutex);
            m_seen.push_back(outcome);
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_holding; });
        });
    }

    // Waits until `count` outcomes have come in; false if they do not come within 10 s.
    bool waitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_seen.size() >= count; });
    }

    void hold() {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void release() {
        std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }

    std::vector<QtSoundOutput::Outcome> seen() {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<QtSoundOutput::Outcome> m_seen;
    bool m_holding = false;
};

class QtSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const std::vector<std::int16_t> tenth(4410, 1000); // 0.1 s at 44.1 kHz
        write("rolldice.wav", test::wav16(tenth));
        write("Title.WAV", test::wav16(std::vector<std::int16_t>(4410 * 2, 1000), 2, 44100));
        write("chimes.wav", test::wav16(tenth));
        write("tada.wav", test::wav16(tenth));
        write("corrupt.wav", test::wav16(tenth).substr(0, 300)); // cut off in the middle of its data
        write("empty.wav", "");
        write("notes.txt", "not a sound");
    }

    void write(const QString& name, const std::string& bytes) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QString folder() const { return m_dir.path(); }

    QTemporaryDir m_dir;
};

struct LookupCase {
    const char* asked;
    const char* file; // "" when nothing should be found
    double seconds;
};

} // namespace

TEST_F(QtSoundTest, FindsFilesWithoutRegardToCaseAndStaysSilentOnBrokenOnes) {
    const LookupCase cases[] = {
        {"RollDice", "rolldice.wav", 0.1},
        {"rolldice", "rolldice.wav", 0.1},
        {"ROLLDICE", "rolldice.wav", 0.1},
        {"title", "Title.WAV", 0.1},
        {"corrupt", "corrupt.wav", 0},
        {"empty", "empty.wav", 0},
        {"notes", "", 0},
        {"doorshut", "", 0},
        {"../sounds/rolldice", "", 0},
    };
    Outcomes outcomes;
    QtSoundOutput output(folder());
    outcomes.attach(output);
    std::size_t count = 0;
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.asked);
        output.play(c.asked);
        ASSERT_TRUE(outcomes.waitFor(++count));
        const QtSoundOutput::Outcome outcome = outcomes.seen().back();
        EXPECT_EQ(outcome.name, c.asked);
        EXPECT_EQ(QFileInfo(outcome.file).fileName(), QString::fromLatin1(c.file));
        EXPECT_NEAR(outcome.seconds, c.seconds, 1e-9);
        EXPECT_FALSE(outcome.started) << "there is no audio device to play on";
    }
}

TEST_F(QtSoundTest, ASoundIsReadWhenPlayedNotKeptForTheRun) {
    // Sounds once heard are not held for the rest of the run: a file changed between two plays
    // is heard as it is now. Only the sound read ahead is kept, for its next play.
    Outcomes outcomes;
    QtSoundOutput output(folder());
    outcomes.attach(output);
    output.preload("tada");
    const auto playAndWait = [&](const char* name, std::size_t count) {
        output.play(name);
        EXPECT_TRUE(outcomes.waitFor(count));
        const QtSoundOutput::Outcome outcome = outcomes.seen().back();
        EXPECT_EQ(outcome.name, name);
        return outcome.seconds;
    };
    EXPECT_NEAR(playAndWait("chimes", 1), 0.1, 1e-9);
    write("chimes.wav", test::wav16(std::vector<std::int16_t>(4410 * 3, 1000)));
    write("tada.wav", test::wav16(std::vector<std::int16_t>(4410 * 3, 1000)));
    EXPECT_NEAR(playAndWait("tada", 2), 0.1, 1e-9) << "read ahead before the change";
    EXPECT_NEAR(playAndWait("tada", 3), 0.3, 1e-9) << "read again for its next play";
    EXPECT_NEAR(playAndWait("chimes", 4), 0.3, 1e-9) << "read again when played again";
}

TEST_F(QtSoundTest, AFolderWhoseNameIsNotUtf8IsFoundByItsBytes) {
    // The program directory's name need not be valid UTF-8: its "sounds" folder is given as the
    // system names it, and its files are found and read.
    const std::filesystem::path odd =
        std::filesystem::path(QFile::encodeName(folder()).toStdString()) / "sounds\xff\xfe";
    ASSERT_TRUE(std::filesystem::create_directory(odd));
    std::filesystem::copy_file(QFile::encodeName(m_dir.filePath("chimes.wav")).toStdString(), odd / "chimes.wav");
    Outcomes outcomes;
    QtSoundOutput output(odd);
    outcomes.attach(output);
    output.play("chimes");
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(QFileInfo(outcomes.seen()[0].file).fileName(), "chimes.wav");
    EXPECT_NEAR(outcomes.seen()[0].seconds, 0.1, 1e-9);
}

TEST_F(QtSoundTest, MissingFolderPlaysNothing) {
    Outcomes outcomes;
    QtSoundOutput output(folder() + QStringLiteral("/no such folder"));
    outcomes.attach(output);
    output.preload("Title");
    output.play("Title");
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_TRUE(outcomes.seen()[0].file.isEmpty());
    EXPECT_FALSE(outcomes.seen()[0].started);
}

// While the audio thread is stuck (as in a sound server that does not answer), requests return
// at once, and when it is free again only the latest of them is played.
TEST_F(QtSoundTest, RequestsNeverWaitAndOnlyTheLatestIsPlayed) {
    Outcomes outcomes;
    QtSoundOutput output(folder());
    outcomes.attach(output);
    outcomes.hold();
    output.play("rolldice");
    ASSERT_TRUE(outcomes.waitFor(1)); // the audio thread is now held inside its report
    output.play("chimes");
    output.play("title");
    output.play("tada");
    outcomes.release();
    ASSERT_TRUE(outcomes.waitFor(2));
    // Let any wrongly kept request come through before looking.
    output.play("rolldice");
    ASSERT_TRUE(outcomes.waitFor(3));
    const auto seen = outcomes.seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "rolldice");
    EXPECT_EQ(seen[1].name, "tada");
    EXPECT_EQ(seen[2].name, "rolldice");
}

TEST_F(QtSoundTest, ClosingRightAfterARequestIsClean) {
    for (int round = 0; round < 20; ++round) {
        QtSoundOutput output(folder());
        output.preload("title");
        output.play("Title");
        output.play("rolldice");
    }
    QtSoundOutput neverUsed(folder());
    Outcomes outcomes;
    QtSoundOutput playedOnce(folder());
    outcomes.attach(playedOnce);
    playedOnce.play("chimes");
    ASSERT_TRUE(outcomes.waitFor(1));
}

// Sound files that are not sound files: a link to a pipe that never runs dry, a pipe that nobody
// writes, a file far larger than any effect. Each is a silent sound, and the audio thread goes
// on to the next request.
TEST_F(QtSoundTest, PipesEndlessStreamsAndHugeFilesPlaySilence) {
    QTemporaryDir scratch;
    const QByteArray endless = QFile::encodeName(scratch.filePath("endless"));
    ASSERT_EQ(::mkfifo(endless.constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(endless), m_dir.filePath("stream.wav")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath("pipe.wav")).constData(), 0644), 0);
    {
        QFile huge(m_dir.filePath("huge.wav"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write(test::wav16(std::vector<std::int16_t>(4410, 1000)).c_str(), 44);
        ASSERT_TRUE(huge.resize(64 * 1024 * 1024)); // sparse: takes no room on the disk
    }
    // Whoever opens the pipe for reading gets zeros for as long as they read.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        const std::vector<char> zeros(65536, 0);
        while (!stop) {
            const int fd = ::open(endless.constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            while (!stop) {
                if (::write(fd, zeros.data(), zeros.size()) >= 0) continue;
                if (errno != EAGAIN) break;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            ::close(fd);
        }
    });

    Outcomes outcomes;
    QtSoundOutput output(folder());
    outcomes.attach(output);
    std::size_t count = 0;
    for (const char* name : {"stream", "pipe", "huge", "chimes"}) {
        SCOPED_TRACE(name);
        output.play(name);
        ASSERT_TRUE(outcomes.waitFor(++count)) << "the audio thread is stuck";
        const QtSoundOutput::Outcome outcome = outcomes.seen().back();
        EXPECT_EQ(outcome.name, name);
        EXPECT_NEAR(outcome.seconds, std::string(name) == "chimes" ? 0.1 : 0.0, 1e-9);
    }
    stop = true;
    writer.join();
}
