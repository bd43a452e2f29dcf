// Main: sound on, the main window at its saved (or centred) position, then the title screen.

#include "platform/qt_platform.h"
#include "platform/qt_sound.h"
#include "platform/sound.h"
#include "shell/main_window.h"
#include "shell/termination.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>

using namespace quintabble;

int main(int argc, char** argv) {
    // Wayland clients cannot place their own windows; the saved position needs X11 where it exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName("Quintabble");
    QApplication::setOrganizationName("Quintabble");
    QGuiApplication::setDesktopFileName("com.kelvoran.Quintabble");
    // The program ends from the main window's close, after its closing sound.
    QApplication::setQuitOnLastWindowClosed(false);

    // The effects are the wave files of the "sounds" folder beside the program.
    QtSoundOutput output(QCoreApplication::applicationDirPath() + "/sounds");
    output.preload(sounds::Title.name());
    Sound sound(&output);
    sound.SoundOn = true;

    QtSettingsStore settings;
    QtQuestions questions;
    QtDate date;
    QtLauncher launcher;
    frmMain window(ShellServices{settings, questions, date, launcher, sound, desktopWorkArea});
    questions.setParent(&window);
    closeOnTermination(window);
    window.show();
    window.openTitle();
    const int code = app.exec();
    // Closing ends the program at once. A sound server that never answered still holds the audio
    // thread, and Qt Multimedia's clean-up at exit would wait for it: leave without that.
    if (!output.shutDown()) std::_Exit(code);
    return code;
}
