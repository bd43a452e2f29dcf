#include "platform/qt/qt_platform.h"

#include "platform/base_folders.h"
#include "platform/qt/translatable.h"
#include "platform/qt/ui_units.h"
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace quintabble {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

namespace {

// No settings file of ours comes near this size; a larger one is not read.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

std::filesystem::path pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// What the settings file holds: nothing to read (no file, or a link to something other than a
// file), its bytes, nothing of ours (too large), or what cannot be read (no permission).
enum class Stored { Nothing, Read, TooLarge, Unreadable };

// The settings file's bytes, read as the program reads every outside file: only a regular file (a
// link followed), opened without waiting, and not at all when it is larger than kMaxSettingsBytes.
Stored readStored(const QString& path, std::string& bytes) {
    const std::filesystem::path file = pathOf(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() != std::filesystem::file_type::regular) return Stored::Nothing;
    if (std::filesystem::file_size(file, error) > kMaxSettingsBytes && !error) return Stored::TooLarge;
    std::optional<std::string> read = readRegularFile(file, kMaxSettingsBytes, WhenLarger::Refuse);
    if (!read) return Stored::Unreadable;
    bytes = std::move(*read);
    return Stored::Read;
}

void warn(const QString& path, const char* what) {
    qWarning("Quintabble: the settings were not saved in %s: %s", qPrintable(path), what);
}

} // namespace

// QSettings reads and writes whole files and, to write one, waits without limit for its own lock
// file beside it ("<file>.lock"), which anything may stand in the way of. So it is never given the
// settings file itself: it reads a private copy of the bytes read above, and it writes a new file
// beside the settings file, which then takes the settings file's place in one rename. A link is
// thus replaced itself, and only once the new file is whole: a full disk leaves the old file, or
// the link, as it was.

QString QtSettingsStore::fileFor(const std::string& app) const {
    const QString folder =
        m_folder.isEmpty() ? QFile::decodeName(userBaseFolder(BaseFolder::Config).c_str()) : m_folder;
    return folder + "/" + q(app) + "/" + q(app) + ".conf";
}

std::string QtSettingsStore::get(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& fallback) {
    std::string bytes;
    if (readStored(fileFor(app), bytes) != Stored::Read || bytes.empty()) return fallback;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes.data(), static_cast<qint64>(bytes.size())) != qint64(bytes.size()) ||
        !copy.flush())
        return fallback;
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    return settings.value(q(section) + "/" + q(key), q(fallback)).toString().toStdString();
}

void QtSettingsStore::set(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& value) {
    const QString path = fileFor(app);
    const std::filesystem::path file = pathOf(path);
    if (const std::string other = otherThanAFile(file); !other.empty() && other != "a symbolic link") {
        warn(path, ("it is " + other).c_str());
        return;
    }
    // The values kept so far go into the new file. A file too large to be ours holds nothing to keep;
    // one that cannot be read is not replaced.
    std::string kept;
    if (readStored(path, kept) == Stored::Unreadable) {
        warn(path, "it cannot be read");
        return;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        warn(path, "its folder cannot be made");
        return;
    }
    QTemporaryFile next(path + QStringLiteral(".XXXXXX"));
    if (!next.open()) {
        warn(path, qPrintable(next.errorString()));
        return;
    }
    next.write(kept.data(), static_cast<qint64>(kept.size()));
    if (!next.flush() || next.error() != QFileDevice::NoError) {
        warn(path, qPrintable(next.errorString()));
        return;
    }
    // A file that stood there keeps its permissions.
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(next.handle(), old.st_mode & 07777);
    {
        QSettings settings(next.fileName(), QSettings::IniFormat);
        settings.setValue(q(section) + "/" + q(key), q(value));
        settings.sync();
        // (A FormatError only says the old file held lines that are not settings; they are dropped.)
        if (settings.status() == QSettings::AccessError) {
            warn(path, "the new file could not be written (the disk may be full)");
            return;
        }
    }
    if (::rename(QFile::encodeName(next.fileName()).constData(), file.c_str()) != 0) {
        warn(path, std::strerror(errno));
        return;
    }
    next.setAutoRemove(false);
}

namespace {

// A question the game's engine asks (in English), in the player's language.
QString questionText(const std::string& message) {
    static constexpr Translatable kEngineQuestions[] = {
        QT_TRANSLATE_NOOP3("Questions", "Are you sure you want to clear all the scores ?", "question.clear_scores"),
    };
    for (const auto& question : kEngineQuestions)
        if (message == question.source) return question.in("Questions");
    return q(message);
}

} // namespace

bool QtQuestions::askYesNo(const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Question, q(title), questionText(message), QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    // Every question the game asks would throw something away on Yes: a stray Enter, Escape or a
    // closed box answers No.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtQuestions::tell(const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Warning, q(title), q(message), QMessageBox::Ok, m_parent);
    box.exec();
}

std::string QtDate::today() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

bool QtLauncher::open(const std::string& url) { return QDesktopServices::openUrl(QUrl(q(url))); }

WorkArea desktopWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    const double t = ui::kTwipsPerPixel;
    return {area.left() * t, area.top() * t, area.width() * t, area.height() * t};
}

} // namespace quintabble
