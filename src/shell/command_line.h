#pragma once
// The program's command line: "--help" and "--version" print and end the program at once, before
// any window or display is needed; any other option is an error. Nothing else on the command
// line changes the program: plain arguments are ignored, and the toolkit's own options (such as
// "-platform" or "-style") are options unknown to the game.

#include <string>

namespace quintabble {

struct CommandLine {
    enum class Action {
        Run,     // start the game
        Help,    // print `text` on standard output, exit 0
        Version, // print `text` on standard output, exit 0
        Refuse   // print `text` on standard error, exit kBadUsage
    };
    Action action = Action::Run;
    std::string text;
};

// The exit status for a command line the program does not understand.
inline constexpr int kBadUsage = 2;
// The exit status when no display can be opened for the window.
inline constexpr int kNoDisplay = 1;

// Options are read in order; the first that is not Run decides.
CommandLine readCommandLine(int argc, const char* const* argv);

} // namespace quintabble
