#pragma once
// The game's sound effects and PlaySound(name), which plays one without waiting, when SoundOn is
// on. A new request cuts off the one still playing. What actually makes the noise is a
// SoundOutput: the Qt one plays the wave files of the "sounds" folder; tests record the names.
//
// Every effect, its file and every name the program asks for it by are listed here once: the
// game, the synthesiser that writes the files and the engine tool all go by this table, and a
// name that is not in it does not compile.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quintabble {

// The effects, each one wave file "<file>.wav" in the "sounds" folder.
enum class SoundEffect {
    Title,
    DoorShut,
    Chimes,
    StupidLaugh,
    Tada,
    Help,
    Applause,
    Laugh,
    Fart,
    ShakeDice,
    RollDice,
    RollDiceEnd
};
inline constexpr std::size_t kSoundEffects = 12;

// The file of each effect, without ".wav", in the order of SoundEffect.
inline constexpr std::array<std::string_view, kSoundEffects> kSoundFiles{
    "title",    "doorshut", "chimes", "stupidlaugh", "tada",     "help",
    "applause", "laugh",    "fart",   "shakedice",   "rolldice", "rolldiceend"};

constexpr std::string_view soundFile(SoundEffect effect) { return kSoundFiles[static_cast<std::size_t>(effect)]; }

// A sound as the program asks for it: an effect, by a name spelt the way the caller spells it.
// Files are found without regard to letter case, so "RollDice" and "rolldice" play the same
// file; a name that is not its effect's file name in some mix of cases does not compile.
class SoundName {
public:
    consteval SoundName(SoundEffect effect, const char* name) : m_effect(effect), m_name(name) {
        const std::string_view file = soundFile(effect);
        const std::string_view spelt(name);
        bool same = spelt.size() == file.size();
        for (std::size_t i = 0; same && i < file.size(); ++i) same = lower(spelt[i]) == file[i];
        if (!same) throw "a sound's name must be its file's name in some mix of letter cases";
    }
    constexpr SoundEffect effect() const { return m_effect; }
    constexpr const char* name() const { return m_name; }

private:
    static constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    SoundEffect m_effect;
    const char* m_name;
};

// Every name the program plays a sound by.
namespace sounds {
inline constexpr SoundName Title{SoundEffect::Title, "Title"};
inline constexpr SoundName doorshut{SoundEffect::DoorShut, "doorshut"};
inline constexpr SoundName chimes{SoundEffect::Chimes, "chimes"};
inline constexpr SoundName stupidlaugh{SoundEffect::StupidLaugh, "stupidlaugh"};
inline constexpr SoundName tada{SoundEffect::Tada, "tada"};
inline constexpr SoundName help{SoundEffect::Help, "help"};
inline constexpr SoundName applause{SoundEffect::Applause, "applause"};
inline constexpr SoundName laugh{SoundEffect::Laugh, "laugh"};
inline constexpr SoundName fart{SoundEffect::Fart, "fart"};
inline constexpr SoundName shakedice{SoundEffect::ShakeDice, "shakedice"};
// The roll of the dice not held...
inline constexpr SoundName RollDice{SoundEffect::RollDice, "RollDice"};
inline constexpr SoundName RollDiceEnd{SoundEffect::RollDiceEnd, "RollDiceEnd"};
// ...and the roll of one die that decides who starts: the same files, asked for in lower case.
inline constexpr SoundName rolldice{SoundEffect::RollDice, "rolldice"};
inline constexpr SoundName rolldiceend{SoundEffect::RollDiceEnd, "rolldiceend"};
} // namespace sounds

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

    void PlaySound(SoundName name) {
        if (SoundOn && m_output) play(name);
    }

private:
    // Apart from the test above, which is all a run of games without sound ever does.
    void play(SoundName name);
    SoundOutput* m_output;
};

// Keeps every name asked for, in order, as spelled by the caller.
class RecordingSoundOutput final : public SoundOutput {
public:
    void play(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

} // namespace quintabble
