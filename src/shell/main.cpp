// Main: sound on, the program and its window at the saved (or centred) position and the chosen
// size, then the title screen.
// "--help" and "--version" answer first, without a window; without any display the program says
// so in one line and exits with status 1.

#include "platform/base_folders.h"
#include "platform/program_directory.h"
#include "platform/qt/loaded_sound.h"
#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "shell/application.h"
#include "shell/command_line.h"
#include "shell/program_files.h"
#include "shell/termination.h"
#include "shell/translations.h"
#include "shell/window_scale.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

using namespace quintabble;

namespace {

// While the toolkit starts, its messages are held back. A start that finds no display at all ends
// the program with one line and status 1, where the toolkit would abort; once a window system is
// open, what was held is printed as it would have been.
class StartingToolkit {
public:
    StartingToolkit() { m_previous = qInstallMessageHandler(&StartingToolkit::hold); }
    ~StartingToolkit() { started(); }
    StartingToolkit(const StartingToolkit&) = delete;
    StartingToolkit& operator=(const StartingToolkit&) = delete;

    void started() {
        if (!m_previous) return;
        qInstallMessageHandler(m_previous);
        m_previous = nullptr;
        for (const QString& line : held()) std::fprintf(stderr, "%s\n", qPrintable(line));
        held().clear();
    }

private:
    static QStringList& held() {
        static QStringList lines;
        return lines;
    }
    static QString named(const char* variable) {
        const QByteArray value = qgetenv(variable);
        return value.isEmpty() ? QStringLiteral("%1 is not set").arg(QLatin1String(variable))
                               : QStringLiteral("%1=%2").arg(QLatin1String(variable), QString::fromLocal8Bit(value));
    }
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtFatalMsg) {
            // The only fatal message of a starting toolkit: no window system could be opened.
            std::fprintf(stderr, "quintabble: cannot open a window: no display could be opened (%s, %s)\n",
                         qPrintable(named("DISPLAY")), qPrintable(named("WAYLAND_DISPLAY")));
            std::_Exit(kNoDisplay);
        }
        held().append(qFormatLogMessage(type, context, message));
    }

    QtMessageHandler m_previous = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    const CommandLine command = readCommandLine(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Run: break;
    case CommandLine::Action::Help:
    case CommandLine::Action::Version: std::fputs(command.text.c_str(), stdout); return 0;
    case CommandLine::Action::Refuse: std::fputs(command.text.c_str(), stderr); return kBadUsage;
    }

    // Wayland clients can neither place their own windows nor learn where they are: on a Wayland
    // desktop the game opens through X11 (XWayland), where it keeps its position, and on Wayland
    // itself where X cannot be opened. A platform the player names is taken as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");

    // The size the player chose for the whole window, which the toolkit takes as it starts.
    QtSettingsStore settings;
    const int scale = savedWindowScale(settings);
    applyWindowScale(scale);

    // The toolkit is given no arguments: nothing on the command line changes the program.
    int toolkitArgc = 1;
    StartingToolkit starting;
    QApplication app(toolkitArgc, argv);
    starting.started();
    QApplication::setApplicationName("Quintabble");
    QApplication::setOrganizationName("Quintabble");
    QGuiApplication::setDesktopFileName("com.kelvoran.Quintabble");
    // The program ends from the main window's close, after its closing sound.
    QApplication::setQuitOnLastWindowClosed(false);

    // The effects are the wave files of the sounds folder, played by the sound module beside the
    // program, which is loaded (on a thread of its own) by this first request. Never looked for in
    // the current folder: without a program directory there is no sound.
    const std::filesystem::path programDir = programDirectory();
    // The texts in the desktop's language, from the translations that come with the program.
    Translations translations;
    if (!programDir.empty()) translations.use(QLocale::system(), translationsFolder(programDir));
    LoadedSoundOutput output(programDir.empty() ? std::filesystem::path() : programDir / kSoundModuleFile,
                             programDir.empty() ? std::filesystem::path() : soundsFolder(programDir));
    output.preload(sounds::Title.name());
    Sound sound(&output);
    sound.SoundOn = true;

    QtQuestions questions;
    QtDate date;
    QtLauncher launcher;
    ShellServices services{settings, questions, date, launcher, sound, desktopWorkArea};
    // The game in progress is kept in the user's data folder, beside the high scores.
    services.keptGameFolder = userBaseFolder(BaseFolder::Data) / "Quintabble";
    services.placing = {!QGuiApplication::platformName().startsWith(QLatin1String("wayland")), scale / 100.0};
    Application program(services);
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
