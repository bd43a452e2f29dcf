#include "shell/termination.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace quintabble {

namespace {

int g_signalWrite = -1;

void onTerminate(int) {
    const int saved = errno;
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a request, so a lost byte loses nothing.
    [[maybe_unused]] const auto written = ::write(g_signalWrite, &byte, 1);
    errno = saved;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, length, name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// On X11 the window manager asks a window to close with a WM_DELETE_WINDOW message. Qt drops the
// message while a modal box blocks the window; this closes the main window all the same, and the
// program's end closes the box, answered as leaving needs.
class CloseRequestsBehindABox final : public QAbstractNativeEventFilter {
public:
    CloseRequestsBehindABox(QWidget& window, xcb_connection_t* connection)
        : m_window(&window), m_protocols(atomNamed(connection, "WM_PROTOCOLS")),
          m_deleteWindow(atomNamed(connection, "WM_DELETE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || m_protocols == XCB_ATOM_NONE) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->format != 32 || request->type != m_protocols || request->data.data32[0] != m_deleteWindow)
            return false;
        QWidget* window = m_window;
        if (!window || !window->windowHandle() || request->window != window->windowHandle()->winId()) return false;
        // Without a box in the way Qt delivers the request itself.
        if (!QGuiApplication::modalWindow()) return false;
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
        return true;
    }

private:
    QPointer<QWidget> m_window;
    xcb_atom_t m_protocols;
    xcb_atom_t m_deleteWindow;
};

} // namespace

void closeOnTermination(QWidget& window) {
    // Other platforms (and Qt's offscreen one, which answers as X11 without a connection) deliver
    // the request themselves.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        // Kept for the rest of the run, as the signal handlers are.
        static CloseRequestsBehindABox* filter = nullptr;
        if (filter) qGuiApp->removeNativeEventFilter(filter);
        delete filter;
        filter = new CloseRequestsBehindABox(window, x11->connection());
        qGuiApp->installNativeEventFilter(filter);
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) return;
    g_signalWrite = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, fd = ends[0]] {
        char bytes[16];
        while (::read(fd, bytes, sizeof bytes) > 0) {}
        // A second request while the door is shutting changes nothing: the window is closed.
        window.close();
    });
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // Started under nohup, the program keeps ignoring the hang-up it was told to ignore.
    struct sigaction inherited {};
    if (::sigaction(SIGHUP, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
        ::sigaction(SIGHUP, &action, nullptr);
}

} // namespace quintabble
