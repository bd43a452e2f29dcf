// map-wait: starts a program and reports how long its main window took to appear on the X
// display, and how much memory the program had taken at its peak by then.
//
//   map-wait [--title TEXT] [--settle SECONDS] [--timeout SECONDS] [--term] [--smaps FILE] -- PROGRAM ARGS...
//
// It listens for MapNotify on the root window (SubstructureNotify), so it learns of the map the
// moment the server makes it, without polling. The time runs from just before the program is
// started to the map of the first top-level window whose title is TEXT (any title if not given).
// After the map it waits SETTLE seconds (default 1) for the program to finish what it does at
// start-up, reads the program's peak resident memory (VmHWM), and with --term sends it SIGTERM
// and waits up to 10 s for it to end (without --term it is killed). With --smaps it copies the
// program's /proc/PID/smaps to FILE at the moment it reads the peak, to tell where the memory
// goes (bench/memory-map sums it up). Output, one line:
//
//   map_ms=70.4 peak_rss_kb=31240 exit=0
//
// exit is the program's exit status after --term ("killed" without). Exit status of map-wait: 0 when
// the window appeared (and, with --term, the program then ended with status 0); 1 if the
// program died or timed out before its window appeared, or did not end cleanly; 2 on a usage or
// display error.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

std::string property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    const auto cookie = xcb_get_property(c, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (!reply) return {};
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)),
                      static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    free(reply);
    return value;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

long statusField(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// Waits for the child to end, up to `limit` seconds; its wait status, or -1 if it is still running.
int waitFor(pid_t pid, int pidfd, double limit) {
    pollfd p{pidfd, POLLIN, 0};
    poll(&p, 1, static_cast<int>(limit * 1000));
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid ? status : -1;
}

int usage() {
    std::fprintf(
        stderr,
        "usage: map-wait [--title TEXT] [--settle S] [--timeout S] [--term] [--smaps FILE] -- PROGRAM ARGS...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string title, smaps;
    bool anyTitle = true, terminate = false;
    double settle = 1.0, timeout = 30.0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--title") && hasValue)
            title = argv[++i], anyTitle = false;
        else if (!std::strcmp(argv[i], "--settle") && hasValue)
            settle = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--timeout") && hasValue)
            timeout = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--smaps") && hasValue)
            smaps = argv[++i];
        else if (!std::strcmp(argv[i], "--term"))
            terminate = true;
        else
            return usage();
    }
    if (i + 1 >= argc) return usage();
    char** command = argv + i + 1;

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map-wait: cannot open the display\n");
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNumber; ++s) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the mask is in force before the program starts.
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        free(error);
        std::fprintf(stderr, "map-wait: cannot watch the root window\n");
        return 2;
    }

    const double start = seconds();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    double mapped = -1;
    while (mapped < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const double at = seconds();
                if (!map->override_redirect && (anyTitle || property(c, map->window, netWmName) == title ||
                                                property(c, map->window, XCB_ATOM_WM_NAME) == title))
                    mapped = at;
            }
            free(event);
        }
        if (mapped >= 0) break;
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "map-wait: lost the display\n");
            kill(pid, SIGKILL);
            return 2;
        }
        const double left = start + timeout - seconds();
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {pidfd, POLLIN, 0}};
        if (left <= 0 || poll(fds, 2, static_cast<int>(left * 1000) + 1) == 0) {
            std::fprintf(stderr, "map-wait: no window after %.1f s\n", timeout);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        if (fds[1].revents & POLLIN) {
            int status = 0;
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "map-wait: %s ended (status %d) before its window appeared\n", command[0], status);
            return 1;
        }
    }

    const int early = waitFor(pid, pidfd, settle);
    const long peak = statusField(pid, "VmHWM");
    if (!smaps.empty() && early < 0) {
        std::ifstream from("/proc/" + std::to_string(pid) + "/smaps");
        std::ofstream to(smaps);
        to << from.rdbuf();
    }
    std::string ended = "killed";
    int result = 0;
    if (early >= 0) {
        ended = "died";
        result = 1;
    } else if (terminate) {
        kill(pid, SIGTERM);
        int status = waitFor(pid, pidfd, 10.0);
        if (status < 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ended = "killed";
            result = 1;
        } else if (WIFEXITED(status)) {
            ended = std::to_string(WEXITSTATUS(status));
            result = WEXITSTATUS(status) == 0 ? 0 : 1;
        } else {
            ended = std::string("signal ") + std::to_string(WTERMSIG(status));
            result = 1;
        }
    } else {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::printf("map_ms=%.1f peak_rss_kb=%ld exit=%s\n", (mapped - start) * 1000, peak, ended.c_str());
    xcb_disconnect(c);
    return result;
}
