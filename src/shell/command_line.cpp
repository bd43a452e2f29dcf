/*
 * Turns the program's arguments into one decision, read from left to right: the first help,
 * version or unknown option found returns at once with the text to print, and if none is found the
 * default CommandLine (Run, empty text) comes back. The usage text and the refusal message are
 * built here, and the version line joins kProductName with versionNumbers().
 */
#include "shell/command_line.h"

#include "shell/product.h"

#include <string_view>

namespace quintabble {

namespace {

// The one command name used both in the usage line and in the refusal message, so the two always
// name the program alike.
constexpr char kCommand[] = "quintabble";

// Built anew on each call and returned by value; only the Help action carries it.
std::string helpText() {
    return std::string("Usage: ") + kCommand +
           " [OPTION]\n"
           "Play Quintabble, a game of five dice against the computer, in a window of its own.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version number and exit\n"
           "\n"
           "Keys: Enter or Space presses the focused button; 1 to 5 hold a die; the arrow keys\n"
           "choose a line, showing its score, and Enter confirms; H asks for a hint; Ctrl+N is a\n"
           "new game, F1 the instructions, F10 the menus. The Game menu has the hint, the\n"
           "review of the last game and the statistics of every game; the Options screen sets\n"
           "the sound, the game's pace and the window's size.\n"
           "\n"
           "Other arguments are ignored.\n"
           "\n"
           "Files (XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME, when set to absolute paths,\n"
           "take the place of ~/.config, ~/.local/share and ~/.cache):\n"
           "  ~/.config/Quintabble/Quintabble.conf     the window's position and size, the game's pace\n"
           "  ~/.local/share/Quintabble/Quintabble.sco the high scores of an installed copy (a build or\n"
           "                                           a portable copy keeps them in its own folder)\n"
           "  ~/.local/share/Quintabble/history.sqlite every finished game, for the Statistics screen\n"
           "  ~/.cache/Quintabble/strategy.table       the coach's table of the best play, built when\n"
           "                                           first needed; deleting it is always safe\n";
}

} // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
    // Starts at 1 to pass over argv[0], the program's own name.
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as empty, which matches no option and is not refused, so it is
        // passed over.
        const std::string_view argument = argv[i] ? argv[i] : "";
        // So "quintabble -- --help" starts the game instead of printing the help.
        if (argument == "--") break; // what follows is no option
        if (argument == "--help" || argument == "-h") return {CommandLine::Action::Help, helpText()};
        if (argument == "--version")
            return {CommandLine::Action::Version, std::string(kProductName) + " " + versionNumbers() + "\n"};
        // A lone "-" has size 1 and counts as a plain argument, so it is ignored; "-platform" is
        // refused. Order decides: "--help --bogus" prints help, while "--bogus --help" refuses
        // with "unknown option '--bogus'".
        if (argument.size() > 1 && argument.front() == '-')
            return {CommandLine::Action::Refuse, std::string(kCommand) + ": unknown option '" + std::string(argument) +
                                                     "'\nTry '" + kCommand + " --help' for more information.\n"};
    }
    // No option decided anything: the action is Run and the text is empty.
    return {};
}

} // namespace quintabble
