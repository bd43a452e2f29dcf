#pragma once
// The Qt side of the small platform interfaces: settings store, Yes/No questions, today's short
// date, desktop launching and the desktop work area.

#include "platform/platform.h"

#include <QString>

class QWidget;

namespace quintabble {

// QSettings in the file "<app>/<app>.conf" of the user's configuration folder (for "Quintabble"
// the file that QSettings("Quintabble", "Quintabble") names: ~/.config/Quintabble/Quintabble.conf);
// the section is a settings group. The file is read only when it is a regular file (a named pipe
// would hang the program, a device never end), following a symbolic link to it. A write never
// goes through a link: the link itself is replaced by the new file and its target left alone.
// Nothing is written where a pipe, a device or a folder stands; that is said on standard error.
class QtSettingsStore final : public SettingsStore {
public:
    // `folder`: where the settings files live; empty for the user's configuration folder.
    explicit QtSettingsStore(QString folder = {}) : m_folder(std::move(folder)) {}
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) override;
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
    QString fileFor(const std::string& app) const;

private:
    QString m_folder;
};

// A modal message box with a question-mark icon and Yes/No buttons (No the default, and the answer
// when the box is closed), or a warning icon and "OK".
class QtQuestions final : public Questions {
public:
    explicit QtQuestions(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    bool askYesNo(const std::string& title, const std::string& message) override;
    void tell(const std::string& title, const std::string& message) override;

private:
    QWidget* m_parent;
};

class QtDate final : public DateSource {
public:
    std::string today() override;
};

class QtLauncher final : public DesktopLauncher {
public:
    bool open(const std::string& url) override;
};

// The primary screen's available geometry, in twips.
WorkArea desktopWorkArea();

} // namespace quintabble
