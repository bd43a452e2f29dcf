// Main: sound on, the program and its window at the saved (or centred) position, then the title
// screen.
// "--help" and "--version" answer first, without a window.

#include "platform/loaded_sound.h"
#include "platform/program_directory.h"
#include "platform/qt_platform.h"
#include "platform/sound.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/termination.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

using namespace quintabble;

int main(int argc, char** argv) {
    const CommandLine command = readCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Run: break;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version: std::fputs(command.text.c_str(), stdout); return 0;
    case CommandLine::Action::Refuse: std::fputs(command.text.c_str(), stderr); return kBadUsage;
    }

    // Wayland clients cannot place their own windows; the saved position needs X11 where it exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // The toolkit is given no arguments: nothing on the command line changes the program.
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QApplication::setApplicationName("Quintabble");
    QApplication::setOrganizationName("Quintabble");
    QGuiApplication::setDesktopFileName("com.kelvoran.Quintabble");
    // The program ends from the main window's close, after its closing sound.
    QApplication::setQuitOnLastWindowClosed(false);

    // The effects are the wave files of the "sounds" folder beside the program, played by the sound
    // module beside it, which is loaded (on a thread of its own) by this first request.
    // Never looked for in the current folder: without a program directory there is no sound.
    const std::filesystem::path programDir = programDirectory();
    LoadedSoundOutput output(programDir.empty() ? std::filesystem::path() : programDir / kSoundModuleFile,
                             programDir.empty() ? std::filesystem::path() : programDir / "sounds");
    output.preload(sounds::Title.name());
    Sound sound(&output);
    sound.SoundOn = true;

    QtSettingsStore settings;
    QtQuestions questions;
    QtDate date;
    QtLauncher launcher;
    Application program(ShellServices{settings, questions, date, launcher, sound, desktopWorkArea});
    frmMain& window = program.window();
    questions.setParent(&window);
    closeOnTermination(window);
    // The desktop session ends (logout): what the close would keep is kept now, in case the
    // session does not close the window before it goes. A game has nothing to restore at login.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &program, [&program](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
        program.keepBeforeSessionEnds();
    });
    window.show();
    program.openTitle();
    const int code = app.exec();
    // Closing ends the program at once. A sound server that never answered still holds the audio
    // thread, and Qt Multimedia's clean-up at exit would wait for it: leave without that.
    if (!output.shutDown()) std::_Exit(code);
    return code;
}
