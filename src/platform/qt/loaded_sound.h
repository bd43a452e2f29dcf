#pragma once
// The game's sound output: the sound module (sound_module.h), loaded on the first request. The
// audio system and the sound server's libraries are not loaded before the first sound, and then on
// a thread of their own once the event loop runs, so the window never waits for them; the sounds asked for meanwhile
// are played once the module is there (only the latest: a new sound cuts off the one before anyway). Without the
// module, or one that cannot be loaded, the game is silent and says nothing, as with a missing "sounds" folder.
// Only a regular file is handed to the dynamic loader: it reads what it is given while it holds its
// own lock, so a named pipe there would hang the loading thread and, through that lock, the window.
// Paths are the system's bytes, as the program directory's name need not be valid UTF-8.

#include "platform/qt/sound_module.h"

#include <QObject>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quintabble {

class LoadedSoundOutput final : public SoundOutput {
public:
    // `module` is the module's file, `folder` the "sounds" folder it plays.
    LoadedSoundOutput(std::filesystem::path module, std::filesystem::path folder);
    ~LoadedSoundOutput() override;
    LoadedSoundOutput(const LoadedSoundOutput&) = delete;
    LoadedSoundOutput& operator=(const LoadedSoundOutput&) = delete;

    // Return at once; the first one starts loading the module.
    void play(const std::string& name) override;
    void preload(const std::string& name);

    // Waits for a load under way, then shuts the module's output down; later requests play
    // nothing. A load not yet begun is not begun at all. False when its audio thread is stuck in
    // a sound server that does not answer.
    bool shutDown();

    enum class State { Idle, Loading, Ready, Missing, Closed };
    // For tests: waits for a load under way, then tells how it ended.
    State settled();

private:
    ModuleSoundOutput* ready(); // the output if loaded, else starts or joins the load; under m_mutex
    void startLoader();         // under m_mutex
    void load();

    std::filesystem::path m_module;
    std::filesystem::path m_folder;
    std::mutex m_mutex;
    std::condition_variable m_loaded;
    State m_state = State::Idle;
    std::optional<std::string> m_pendingPlay;
    std::optional<std::string> m_pendingPreload;
    ModuleSoundOutput* m_output = nullptr;
    std::thread m_loader;
    // The load begins once the event loop runs: the window is on its way to the screen by then,
    // and the loader does not compete with it for the dynamic linker and the processor.
    QObject m_context;
    bool m_clean = true;
};

} // namespace quintabble
