/*
 * Turns a WriteReport into one message in the player's language: a sentence that names the file
 * and its reason, and a second one for the fallback file when there is one. reasonText chooses the
 * words by the reason's catalogue id and fills in the lock path or the system error's words. When
 * no translated text results, it falls back to the engine's English `why`, so the message always
 * carries a reason.
 */
#include "highscores/qt/write_report_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <string_view>

namespace quintabble {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The system's words for the errors a write of the table meets; nothing for any other.
QString systemReason(int error) {
    // Only these errno values have translated words. Any other error gives an empty string, which
    // reasonText treats as unknown and replaces with the engine's text.
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("HighScores", "No space left on device", "scores.reason.sys.ENOSPC");
    case EDQUOT: return QCoreApplication::translate("HighScores", "Disk quota exceeded", "scores.reason.sys.EDQUOT");
    case EROFS: return QCoreApplication::translate("HighScores", "Read-only file system", "scores.reason.sys.EROFS");
    case EACCES: return QCoreApplication::translate("HighScores", "Permission denied", "scores.reason.sys.EACCES");
    case EPERM: return QCoreApplication::translate("HighScores", "Operation not permitted", "scores.reason.sys.EPERM");
    case EIO: return QCoreApplication::translate("HighScores", "Input/output error", "scores.reason.sys.EIO");
    default: return {};
    }
}

// "its lock file "..." is a folder": one whole reason for each thing that can stand at the lock
// file's place, as the platform names it.
QString lockIsText(const std::string& standing) {
    // The standing must match the platform's words exactly; any other text gives an empty string,
    // so the caller keeps the engine's English. The %1 left in each result is the lock path, which
    // reasonText fills in.
    if (standing == "a folder")
        return QCoreApplication::translate("HighScores", "its lock file \"%1\" is a folder",
                                           "scores.reason.lock_is.folder");
    if (standing == "a named pipe")
        return QCoreApplication::translate("HighScores", "its lock file \"%1\" is a named pipe",
                                           "scores.reason.lock_is.pipe");
    if (standing == "a device")
        return QCoreApplication::translate("HighScores", "its lock file \"%1\" is a device",
                                           "scores.reason.lock_is.device");
    if (standing == "a socket")
        return QCoreApplication::translate("HighScores", "its lock file \"%1\" is a socket",
                                           "scores.reason.lock_is.socket");
    if (standing == "a symbolic link")
        return QCoreApplication::translate("HighScores", "its lock file \"%1\" is a symbolic link",
                                           "scores.reason.lock_is.link");
    if (standing == "not a regular file")
        return QCoreApplication::translate("HighScores", "its lock file \"%1\" is not a regular file",
                                           "scores.reason.lock_is.other");
    return {};
}

// The reason in the player's language; `why` (the engine's English) where the words are not known.
QString reasonText(const std::string& why, const WriteReason& reason) {
    QString text;
    // A null id, as failed() in score_file.cpp reports for a plain system error, is read as empty
    // and worded from the error number alone.
    const std::string_view id = reason.id ? reason.id : "";
    if (id.empty()) {
        text = systemReason(reason.error);
    } else if (id == "scores.reason.unreadable") {
        text = QCoreApplication::translate("HighScores", "it cannot be read", "scores.reason.unreadable");
    } else if (id == "scores.reason.not_regular") {
        text = QCoreApplication::translate("HighScores", "it is not a regular file", "scores.reason.not_regular");
    } else if (id == "scores.reason.no_folder") {
        text = QCoreApplication::translate("HighScores", "its folder cannot be made", "scores.reason.no_folder");
    } else if (id == "scores.reason.locked") {
        // Whole seconds only (the game waits 3); a count the translation has no form for, such as
        // English's one second, keeps the engine's words.
        const int seconds = static_cast<int>(reason.waitMs / 1000);
        text = QCoreApplication::translate("HighScores",
                                           "another copy of the game kept it locked for more than %n seconds",
                                           "scores.reason.locked", seconds);
        const QString untranslated = QStringLiteral("another copy of the game kept it locked for more than %1 seconds");
        // The translation is kept only for whole seconds it actually words. With waitMs 3000,
        // seconds is 3 and a translated text is used. If the text comes back equal to the English
        // template with 3 filled in, or waitMs is 2500 (a remainder of 500), the text is cleared
        // and `why` is used instead.
        if (reason.waitMs % 1000 != 0 || text == untranslated.arg(seconds)) text.clear();
    } else if (id == "scores.reason.lock_is") {
        text = lockIsText(reason.standing);
        if (!text.isEmpty()) text = text.arg(q(reason.lockPath));
    } else if (id == "scores.reason.lock_refused") {
        const QString system = systemReason(reason.error);
        // Worded only when the error has a system text, since the sentence needs it as %2;
        // otherwise the engine's English stays.
        if (!system.isEmpty())
            text = QCoreApplication::translate("HighScores", "its lock file \"%1\" cannot be made (%2)",
                                               "scores.reason.lock_refused")
                       .arg(q(reason.lockPath), system);
    }
    // Any branch that left the text empty, including an id not listed above, gives the engine's
    // words.
    return text.isEmpty() ? q(why) : text;
}

} // namespace

QString writeReportText(const WriteReport& report) {
    QString text =
        QCoreApplication::translate("HighScores", "The high scores could not be saved in the file \"%1\": %2.",
                                    "scores.report.not_saved")
            .arg(q(report.path), reasonText(report.why, report.reason));
    // The second sentence starts on a new line and reports the other file that was tried, with its
    // own reason worded the same way.
    if (report.fallback)
        text += QCoreApplication::translate("HighScores", "\nNor in \"%1\": %2.", "scores.report.nor_in")
                    .arg(q(report.fallback->path), reasonText(report.fallback->why, report.fallback->reason));
    return text;
}

} // namespace quintabble
