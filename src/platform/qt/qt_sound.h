#pragma once
// Plays the wave files of the game's "sounds" folder through Qt Multimedia, without ever making
// the caller wait. All file and audio work happens on a thread of its own, because the first call
// into the audio system can block for many seconds when a sound server does not answer. Each new
// request cuts off the sound still playing; a missing folder, file or audio device, or a file that
// cannot be read, plays nothing and reports nothing.
//
// Create it after the QApplication and destroy it before; nothing touches the disk or the audio
// system until the first play() or preload(). Destroying it stops the sound that is playing.
// Should the audio thread be stuck in a sound server that never answers, shutting down gives up
// after 2 s and says so: Qt Multimedia's own clean-up at exit would then still wait for that
// server's time-out (about 30 s from the first request), so the program ends without it.

#include "platform/qt/sound_module.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <string>

class QThread;

namespace quintabble {

class SoundWorker;

class QtSoundOutput final : public ModuleSoundOutput {
public:
    // `folder` is the "sounds" folder in the program directory (as the system names it, byte for
    // byte; the text form is for names that are valid UTF-8).
    explicit QtSoundOutput(const std::filesystem::path& folder);
    explicit QtSoundOutput(const QString& folder);
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    // Returns at once; the sound is heard about 30-60 ms later, the one it cuts off stops about
    // 20 ms before that.
    void play(const std::string& name) override;
    // Reads that sound ahead of its next play (the title sound at start-up); only the latest such
    // sound is kept, until it is played. A sound is otherwise read when it is played and let go
    // once it has been heard.
    void preload(const std::string& name) override;

    // What became of one request, told on the audio thread once it has been dealt with.
    struct Outcome {
        std::string name;     // as asked for
        QString file;         // the file it matched, empty if none
        double seconds = 0;   // length of the decoded sound, 0 if it could not be read
        bool started = false; // handed to an audio device
    };
    // For tests and tools; set it before the first play().
    void setOutcomeHandler(std::function<void(const Outcome&)> handler);

    // Stops the sound and ends the audio thread (the destructor does this too); later requests
    // play nothing. False when that thread is stuck in a sound server that does not answer and
    // was left behind.
    bool shutDown() override;

private:
    void startThread();

    QThread* m_thread;
    SoundWorker* m_worker;
    bool m_started = false;
    bool m_shutDown = false;
    bool m_clean = true;
};

} // namespace quintabble
