#pragma once
// PlaySound(name): plays the effect of that name without waiting, when SoundOn is on. A new
// request cuts off the one still playing. What actually makes the noise is a SoundOutput: the Qt
// one plays the wave files of the "sounds" folder; tests record the names.

#include <string>
#include <vector>

namespace quintabble {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Names are matched without regard to letter case; an unknown name plays nothing.
    virtual void play(const std::string& name) = 0;
};

class Sound {
public:
    explicit Sound(SoundOutput* output = nullptr) : m_output(output) {}
    void setOutput(SoundOutput* output) { m_output = output; }

    // On at every start; only the Options screen changes it; never saved.
    bool SoundOn = true;

    void PlaySound(const std::string& name) {
        if (!SoundOn || !m_output) return;
        m_output->play(name);
    }

private:
    SoundOutput* m_output;
};

// Keeps every name asked for, in order, as spelled by the caller.
class RecordingSoundOutput final : public SoundOutput {
public:
    void play(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

} // namespace quintabble
