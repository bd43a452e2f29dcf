#pragma once
// The few things the program asks of the desktop, each behind a small interface with a Qt
// implementation (src/platform/qt_*) and an in-memory double for tests.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quintabble {

// Per-user settings: text values by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string get(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& fallback) = 0;
    virtual void set(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

class MemorySettings final : public SettingsStore {
public:
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) override {
        const auto it = values.find(app + "/" + section + "/" + key);
        return it == values.end() ? fallback : it->second;
    }
    void set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
        values[app + "/" + section + "/" + key] = value;
    }
    std::map<std::string, std::string> values;
};

// A modal Yes/No question with a question-mark icon; and a modal report of something that went
// wrong, with a warning icon and "OK".
class Questions {
public:
    virtual ~Questions() = default;
    virtual bool askYesNo(const std::string& title, const std::string& message) = 0;
    virtual void tell(const std::string& title, const std::string& message) = 0;
};

class ScriptedQuestions final : public Questions {
public:
    bool askYesNo(const std::string& title, const std::string& message) override {
        asked.emplace_back(title, message);
        return answer;
    }
    void tell(const std::string& title, const std::string& message) override { told.emplace_back(title, message); }
    bool answer = true;
    std::vector<std::pair<std::string, std::string>> asked;
    std::vector<std::pair<std::string, std::string>> told;
};

// Today's date as text in the system's short-date format.
class DateSource {
public:
    virtual ~DateSource() = default;
    virtual std::string today() = 0;
};

class FixedDate final : public DateSource {
public:
    explicit FixedDate(std::string text) : text(std::move(text)) {}
    std::string today() override { return text; }
    std::string text;
};

// Hands a mailto: or https: address to the desktop without waiting. False if nothing took it.
class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;
    virtual bool open(const std::string& url) = 0;
};

class RecordingLauncher final : public DesktopLauncher {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return succeed;
    }
    bool succeed = true;
    std::vector<std::string> opened;
};

// The desktop's usable area, in twips.
struct WorkArea {
    double left = 0, top = 0, width = 0, height = 0;
};

} // namespace quintabble
