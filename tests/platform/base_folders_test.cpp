// The user's base folders: an absolute XDG_*_HOME is taken as it stands, a relative or empty one
// is ignored for the folder under the home folder, and so is a relative HOME.

#include "platform/base_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

using namespace quintabble;

namespace {

// Sets (or unsets) an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(userBaseFolder, AbsoluteVariablesOnlyOtherwiseUnderHome) {
    const ScopedVariable home("HOME", "/home/player");
    const struct {
        BaseFolder kind;
        const char* variable;
        const char* fallback;
    } kinds[] = {{BaseFolder::Config, "XDG_CONFIG_HOME", "/home/player/.config"},
                 {BaseFolder::Data, "XDG_DATA_HOME", "/home/player/.local/share"},
                 {BaseFolder::Cache, "XDG_CACHE_HOME", "/home/player/.cache"}};
    const struct {
        const char* value;
        const char* expected; // nullptr: the fallback under the home folder
    } values[] = {
        {"/srv/xdg", "/srv/xdg"}, {"relative/xdg", nullptr}, {"./xdg", nullptr}, {"", nullptr}, {nullptr, nullptr}};
    for (const auto& kind : kinds) {
        for (const auto& value : values) {
            const ScopedVariable variable(kind.variable, value.value);
            EXPECT_EQ(userBaseFolder(kind.kind).string(), value.expected ? value.expected : kind.fallback)
                << kind.variable << "=" << (value.value ? value.value : "(unset)");
        }
    }
}

TEST(userBaseFolder, ARelativeHomeGivesWayToThePasswordDatabase) {
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    const ScopedVariable cache("XDG_CACHE_HOME", nullptr);
    for (const char* home : {"player", "", static_cast<const char*>(nullptr)}) {
        const ScopedVariable variable("HOME", home);
        EXPECT_EQ(userBaseFolder(BaseFolder::Cache), std::filesystem::path(entry->pw_dir) / ".cache")
            << (home ? home : "(unset)");
    }
}
