/*
 * Implements settings files, message boxes, today's date, URL opening and the work area with Qt.
 * Settings live in one INI file per app, read only when it is a regular file or a link to one, and
 * written so that a symbolic link is replaced rather than followed.
 */
#include "platform/qt_platform.h"

#include "platform/base_folders.h"
#include "platform/ui_units.h"

#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QUrl>

#include <sys/stat.h>

namespace quintabble {

namespace {
// The std::string is taken as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

namespace {

enum class FileKind { Missing, Regular, LinkToRegular, Link, Other };

FileKind kindOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // lstat looks at a link itself; any failure, not only a missing file, counts as Missing. stat
    // then follows a link to its target.
    if (::lstat(name.constData(), &status) != 0) return FileKind::Missing;
    if (S_ISREG(status.st_mode)) return FileKind::Regular;
    if (!S_ISLNK(status.st_mode)) return FileKind::Other;
    // Link means a dangling link or one to a directory or other non-regular file.
    return ::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) ? FileKind::LinkToRegular : FileKind::Link;
}

} // namespace

QString QtSettingsStore::fileFor(const std::string& app) const {
    // An empty m_folder means the user's config base folder: app "Quintabble" gives that folder's
    // Quintabble/Quintabble.conf.
    const QString folder =
        m_folder.isEmpty() ? QFile::decodeName(userBaseFolder(BaseFolder::Config).c_str()) : m_folder;
    return folder + "/" + q(app) + "/" + q(app) + ".conf";
}

std::string QtSettingsStore::get(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& fallback) {
    const QString path = fileFor(app);
    const FileKind kind = kindOf(path);
    // A missing file, a directory or a dangling link answers the fallback without opening
    // QSettings.
    if (kind != FileKind::Regular && kind != FileKind::LinkToRegular) return fallback;
    const QSettings settings(path, QSettings::IniFormat);
    // The section is the group: section "Game" and key "Size" read "Game/Size".
    return settings.value(q(section) + "/" + q(key), q(fallback)).toString().toStdString();
}

void QtSettingsStore::set(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& value) {
    const QString path = fileFor(app);
    const FileKind kind = kindOf(path);
    if (kind == FileKind::Other) {
        qWarning("Quintabble: %s is not a regular file; the settings were not saved", qPrintable(path));
        return;
    }
    // The values kept so far go into the new file; the link, not its target, is replaced.
    QVariantMap kept;
    // Only a link to a regular file has values worth copying; a dangling link is removed and the
    // new file starts empty.
    if (kind == FileKind::LinkToRegular) {
        const QSettings old(path, QSettings::IniFormat);
        for (const QString& name : old.allKeys()) kept.insert(name, old.value(name));
    }
    if (kind == FileKind::LinkToRegular || kind == FileKind::Link) QFile::remove(path);
    // A missing file is created by this QSettings; only a failed write is reported.
    QSettings settings(path, QSettings::IniFormat);
    // The kept values are written first, so the new value replaces any old one under the same key.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) settings.setValue(it.key(), it.value());
    settings.setValue(q(section) + "/" + q(key), q(value));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("Quintabble: the settings could not be saved in %s", qPrintable(path));
}

bool QtQuestions::askYesNo(const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Question, q(title), q(message), QMessageBox::Yes | QMessageBox::No, m_parent);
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
    // With no primary screen the work area is a default WorkArea.
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    const double t = ui::kTwipsPerPixel;
    // Pixels times 15: a 1920-pixel-wide area is 28800 twips.
    return {area.left() * t, area.top() * t, area.width() * t, area.height() * t};
}

} // namespace quintabble
