// play-sounds SOUNDSDIR NAME@SECONDS...: plays the game's sound effects through the game's own
// sound output at the given times after start, then waits for the last one to finish and exits.
// A bench tool for hearing, or recording, exactly what the game would play. With --for T it
// closes the sound output T seconds after start, whatever is still playing or pending.
//
//   play-sounds build/sounds title@0 tada@1.0 chimes@1.2
//   play-sounds --for 1.5 build/sounds title@0

#include "platform/qt/qt_sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Request {
    std::string name;
    double at = 0;
};

bool parse(const std::string& text, Request& request) {
    const auto sign = text.rfind('@');
    if (sign == std::string::npos || sign == 0) return false;
    try {
        std::size_t used = 0;
        request.at = std::stod(text.substr(sign + 1), &used);
        if (used != text.size() - sign - 1 || request.at < 0) return false;
    } catch (...) {
        return false;
    }
    request.name = text.substr(0, sign);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    double closeAt = -1;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--for") {
        closeAt = std::atof(argv[2]);
        first = 3;
    }
    std::vector<Request> requests;
    for (int i = first + 1; i < argc; ++i) {
        Request request;
        if (!parse(argv[i], request)) {
            std::fprintf(stderr, "play-sounds: '%s' is not NAME@SECONDS\n", argv[i]);
            return 2;
        }
        requests.push_back(request);
    }
    if (requests.empty()) {
        std::fprintf(stderr, "usage: play-sounds [--for SECONDS] SOUNDSDIR NAME@SECONDS...\n");
        return 2;
    }
    std::stable_sort(requests.begin(), requests.end(), [](const Request& a, const Request& b) { return a.at < b.at; });

    QElapsedTimer clock;
    clock.start();
    quintabble::QtSoundOutput output(QString::fromLocal8Bit(argv[first]));
    const std::string lastName = requests.back().name;
    std::atomic<bool> lastAsked{false};
    output.setOutcomeHandler([&](const quintabble::QtSoundOutput::Outcome& outcome) {
        // On the audio thread: report, and after the last request let its sound run out.
        std::fprintf(stderr, "play-sounds: %.3f s: %s: %s, %.3f s, %s\n", clock.nsecsElapsed() / 1e9,
                     outcome.name.c_str(), outcome.file.isEmpty() ? "no file" : qPrintable(outcome.file),
                     outcome.seconds, outcome.started ? "playing" : "silent");
        if (!lastAsked || outcome.name != lastName) return;
        const int wait = static_cast<int>(1000 * (outcome.started ? outcome.seconds + 0.3 : 0.1));
        QMetaObject::invokeMethod(&app, [wait] { QTimer::singleShot(wait, QCoreApplication::quit); });
    });
    for (std::size_t i = 0; i < requests.size(); ++i) {
        QTimer::singleShot(static_cast<int>(requests[i].at * 1000), Qt::PreciseTimer, &app, [&, i] {
            std::fprintf(stderr, "play-sounds: %.3f s: asked for %s\n", clock.nsecsElapsed() / 1e9,
                         requests[i].name.c_str());
            if (i + 1 == requests.size()) lastAsked = true;
            output.play(requests[i].name);
        });
    }
    // Requests overtaken by a later one are never reported; don't wait for them for ever.
    const double end = closeAt >= 0 ? closeAt : requests.back().at + 40;
    QTimer::singleShot(static_cast<int>(1000 * end), Qt::PreciseTimer, &app, &QCoreApplication::quit);
    const int status = app.exec();
    std::fprintf(stderr, "play-sounds: %.3f s: closing\n", clock.nsecsElapsed() / 1e9);
    return status;
}
