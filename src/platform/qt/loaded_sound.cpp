#include "platform/qt/loaded_sound.h"

#include <QMetaObject>

#include <dlfcn.h>
#include <system_error>

namespace quintabble {

LoadedSoundOutput::LoadedSoundOutput(std::filesystem::path module, std::filesystem::path folder)
    : m_module(std::move(module)), m_folder(std::move(folder)) {
    // The module stays loaded until the program ends: its output lives that long, and Qt
    // Multimedia is not made to be unloaded.
}

LoadedSoundOutput::~LoadedSoundOutput() {
    shutDown();
    // A clean shut-down leaves nothing running in the module; otherwise its audio thread is still
    // in there, and the output is left as it is.
    if (m_clean) delete m_output;
}

ModuleSoundOutput* LoadedSoundOutput::ready() {
    if (m_state == State::Ready) return m_output;
    if (m_state == State::Idle) {
        m_state = State::Loading;
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                std::lock_guard lock(m_mutex);
                startLoader();
            },
            Qt::QueuedConnection);
    }
    return nullptr;
}

void LoadedSoundOutput::startLoader() {
    if (m_state == State::Loading && !m_loader.joinable()) m_loader = std::thread([this] { load(); });
}

void LoadedSoundOutput::load() {
    ModuleSoundOutput* output = nullptr;
    // Looked at without opening it (stat never waits); a pipe, a folder or a dangling link is no
    // module.
    std::error_code error;
    if (std::filesystem::is_regular_file(m_module, error)) {
        if (void* library = ::dlopen(m_module.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
            const auto make = reinterpret_cast<MakeSoundOutput>(::dlsym(library, kMakeSoundOutput));
            if (make) output = make(m_folder.c_str());
        }
    }
    std::unique_lock lock(m_mutex);
    m_output = output;
    m_state = output ? State::Ready : State::Missing;
    // What was asked for while loading, handed on from this thread: the output's audio thread is
    // started by its first request, from the thread that made it.
    if (output) {
        if (m_pendingPreload) output->preload(*m_pendingPreload);
        if (m_pendingPlay) output->play(*m_pendingPlay);
    }
    m_pendingPreload.reset();
    m_pendingPlay.reset();
    lock.unlock();
    m_loaded.notify_all();
}

void LoadedSoundOutput::play(const std::string& name) {
    std::lock_guard lock(m_mutex);
    if (ModuleSoundOutput* output = ready())
        output->play(name);
    else if (m_state == State::Loading)
        m_pendingPlay = name;
}

void LoadedSoundOutput::preload(const std::string& name) {
    std::lock_guard lock(m_mutex);
    if (ModuleSoundOutput* output = ready())
        output->preload(name);
    else if (m_state == State::Loading)
        m_pendingPreload = name;
}

LoadedSoundOutput::State LoadedSoundOutput::settled() {
    std::unique_lock lock(m_mutex);
    startLoader(); // without waiting for the event loop
    m_loaded.wait(lock, [this] { return m_state != State::Loading; });
    return m_state;
}

bool LoadedSoundOutput::shutDown() {
    {
        std::unique_lock lock(m_mutex);
        if (m_state == State::Loading && !m_loader.joinable()) {
            // A sound asked for before the event loop ran, its load not begun: the program is
            // closing, so nothing is loaded to play it.
            m_pendingPlay.reset();
            m_pendingPreload.reset();
            m_state = State::Closed;
            return m_clean;
        }
        m_loaded.wait(lock, [this] { return m_state != State::Loading; });
    }
    if (m_loader.joinable()) m_loader.join();
    std::lock_guard lock(m_mutex);
    if (m_state == State::Closed) return m_clean;
    if (m_output) m_clean = m_output->shutDown();
    m_state = State::Closed;
    return m_clean;
}

} // namespace quintabble
