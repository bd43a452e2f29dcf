#pragma once
// What the sound module, a shared library of its own beside the game, hands the program: a sound
// output that plays the "sounds" folder, made by one C function. Only the module links the audio
// system (Qt Multimedia and the sound server's libraries); the game loads it on its first sound,
// so that none of that is loaded before the window is on the screen.

#include "platform/sound.h"

#include <string>

namespace quintabble {

// A sound output as the module makes it: besides play(), a sound read ahead of its first play,
// and a shut-down that can tell a sound server that never answered.
class ModuleSoundOutput : public SoundOutput {
public:
    // Reads that sound ahead of its next play.
    virtual void preload(const std::string& name) = 0;
    // Stops the sound and ends the audio thread; later requests play nothing. False when that
    // thread is stuck in a sound server that does not answer and was left behind.
    virtual bool shutDown() = 0;
};

// The module's one exported function: the output for the "sounds" folder `folder` (its path as the
// system names it, byte for byte), to be deleted by the caller while the module is still loaded;
// null if it cannot be made.
using MakeSoundOutput = ModuleSoundOutput* (*)(const char* folder);
inline constexpr const char* kMakeSoundOutput = "quintabble_make_sound_output";
// The module's file name, beside the game in the build folder and in the program directory.
inline constexpr const char* kSoundModuleFile = "quintabble-sound.so";

} // namespace quintabble
