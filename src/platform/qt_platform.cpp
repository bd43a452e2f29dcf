#include "platform/qt_platform.h"

#include "platform/ui_units.h"

#include <QDate>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QUrl>

namespace quintabble {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

std::string QtSettingsStore::get(const std::string& app, const std::string& section, const std::string& key,
                                 const std::string& fallback) {
    QSettings settings(q(app), q(app));
    return settings.value(q(section) + "/" + q(key), q(fallback)).toString().toStdString();
}

void QtSettingsStore::set(const std::string& app, const std::string& section, const std::string& key,
                          const std::string& value) {
    QSettings settings(q(app), q(app));
    settings.setValue(q(section) + "/" + q(key), q(value));
    settings.sync();
}

bool QtQuestions::askYesNo(const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Question, q(title), q(message), QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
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
