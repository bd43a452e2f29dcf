#pragma once
// A request to end the program from outside (SIGTERM from a session that logs out or a service
// manager, SIGINT from Ctrl-C in a terminal, SIGHUP when its terminal or session goes away)
// closes the main window exactly as its close box does: a total waiting for its name entered,
// the closing sound, the saved position, and the program ends. The signal itself only writes a
// byte to a pipe; the window is closed on the event loop.
//
// So does the window manager's request to close the main window (its close box, a logout that
// closes windows) while a question box is open: Qt would drop it, as it drops all input to a
// window behind a modal box, and the question would hold the program open.

class QWidget;

namespace quintabble {

// Installs the handlers for the rest of the run; call once, after the QApplication exists and
// before the window is shown.
void closeOnTermination(QWidget& window);

} // namespace quintabble
