#pragma once
// The Qt side of the small platform interfaces: settings store, Yes/No questions, today's short
// date, desktop launching and the desktop work area.

#include "platform/platform.h"

class QWidget;

namespace quintabble {

// QSettings under organisation and application "Quintabble"; the section is a settings group.
class QtSettingsStore final : public SettingsStore {
public:
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) override;
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
};

// A modal message box with a question-mark icon and Yes/No buttons, or a warning icon and "OK".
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
