#pragma once
// The high-score table's lock as a QLockFile beside the table ("Quintabble.sco.lock"). A lock
// left by a copy that died is taken over at once (its process is gone), or once it is older than
// any write could take; a lock that a running copy holds longer than kLockWaitMs is given up and
// reported. Only Qt Core is needed, so the engine tool uses it as the game does.

#include "highscores/score_file_lock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <QThread>

namespace quintabble {

class QtScoreFileLocks final : public ScoreFileLocks {
public:
    static constexpr int kLockWaitMs = 3000;
    // A write holds the lock for milliseconds; a lock file this old belongs to no running write.
    static constexpr int kStaleLockMs = 10000;
    static constexpr int kRetryMs = 2;

    std::unique_ptr<ScoreFileLock> lock(const std::filesystem::path& table, LockProblem& problem) override {
        const QString path = QFile::decodeName(QByteArray::fromStdString(table.string()));
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            problem = {true, "its folder cannot be made"};
            return nullptr;
        }
        auto held = std::make_unique<Held>(path + QStringLiteral(".lock"));
        held->file.setStaleLockTime(kStaleLockMs);
        // Tried every few milliseconds: QLockFile's own wait looks again only after 100, 200,
        // 400... ms, and would never find the moment between two writes of a copy that writes
        // one after the other.
        const QDeadlineTimer deadline(kLockWaitMs);
        bool locked = held->file.tryLock(0);
        while (!locked && held->file.error() == QLockFile::LockFailedError && !deadline.hasExpired()) {
            QThread::msleep(kRetryMs);
            locked = held->file.tryLock(0);
        }
        if (locked) return held;
        switch (held->file.error()) {
        case QLockFile::LockFailedError:
            problem = {false, "another copy of the game kept it locked for more than " +
                                  std::to_string(kLockWaitMs / 1000) + " seconds"};
            break;
        case QLockFile::PermissionError: problem = {true, "its lock file cannot be made (no permission)"}; break;
        default: problem = {true, "its lock file cannot be made (the disk may be full)"}; break;
        }
        return nullptr;
    }

private:
    struct Held final : ScoreFileLock {
        explicit Held(const QString& path) : file(path) {}
        QLockFile file; // unlocks as it goes
    };
};

} // namespace quintabble
