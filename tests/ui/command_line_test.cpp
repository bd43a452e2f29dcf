// The command line: "--help" and "--version" answer and end the program, any other option is
// refused with a short error, and nothing else changes the program.

#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quintabble;

namespace {

// Puts the program name in front as argv[0], so each case lists only what follows it. For example,
// read({"--help"}) passes a count of 2 and the arguments {"quintabble", "--help"}.
CommandLine read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quintabble");
    return readCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// One row of the table: a description, the arguments after the program name, and the action
// expected. PrintTo makes a failing case print its description instead of the struct's bytes.
struct Case {
    const char* what;
    std::vector<const char*> arguments;
    CommandLine::Action action;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }
};

class ReadCommandLine : public testing::TestWithParam<Case> {};

// Only the chosen action is checked here; CommandLineTexts checks the texts.
TEST_P(ReadCommandLine, DecidesWhatTheProgramDoes) { EXPECT_EQ(read(GetParam().arguments).action, GetParam().action); }

using Action = CommandLine::Action;
// The first option decides the action. An unknown option before --help is refused, and "--" ends
// the options. gtest accepts only letters, digits and underscores in parameter names, so each case
// is named by its index: the fourth case, "--version", becomes case3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCommandLine,
    testing::Values(Case{"nothing", {}, Action::Run}, Case{"--help", {"--help"}, Action::Help},
                    Case{"-h", {"-h"}, Action::Help}, Case{"--version", {"--version"}, Action::Version},
                    Case{"an unknown option", {"--verbose"}, Action::Refuse},
                    Case{"a toolkit option", {"-platform", "offscreen"}, Action::Refuse},
                    Case{"an option with a value", {"--version=2"}, Action::Refuse},
                    Case{"plain arguments are ignored", {"scores.sco", "-"}, Action::Run},
                    Case{"nothing after -- is an option", {"--", "--version"}, Action::Run},
                    Case{"the first that decides", {"--version", "--bogus"}, Action::Version},
                    Case{"an unknown option before --help", {"--bogus", "--help"}, Action::Refuse}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(CommandLineTexts, SayWhatTheyShould) {
    // The three version numbers are joined by dots and followed by a newline: 1, 2 and 3 would
    // give "Quintabble 1.2.3\n".
    EXPECT_EQ(read({"--version"}).text, "Quintabble " + std::to_string(QUINTABBLE_VERSION_MAJOR) + "." +
                                            std::to_string(QUINTABBLE_VERSION_MINOR) + "." +
                                            std::to_string(QUINTABBLE_VERSION_REVISION) + "\n");
    const std::string help = read({"--help"}).text;
    // rfind starting at position 0 can only match at the start, so a result of 0 means the help
    // text begins with the usage line.
    EXPECT_EQ(help.rfind("Usage: quintabble [OPTION]\n", 0), 0u) << help;
    EXPECT_NE(help.find("--version"), std::string::npos);
    EXPECT_NE(help.find("--help"), std::string::npos);
    // Every file the game keeps, and the variables that move them.
    for (const char* named : {"Quintabble.conf", "Quintabble.sco", "history.sqlite", "strategy.table",
                              "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        EXPECT_NE(help.find(named), std::string::npos) << named;
    // The refusal quotes the option as given and points to --help. Bad usage exits with status 2.
    EXPECT_EQ(read({"-x"}).text, "quintabble: unknown option '-x'\nTry 'quintabble --help' for more information.\n");
    EXPECT_EQ(kBadUsage, 2);
}

} // namespace
