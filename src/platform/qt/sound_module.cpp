// The sound module's entry point: the Qt Multimedia sound output, made for the game that loaded it.

#include "platform/qt/sound_module.h"
#include "platform/qt/qt_sound.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT quintabble::ModuleSoundOutput* quintabble_make_sound_output(const char* folder) {
    return new quintabble::QtSoundOutput(std::filesystem::path(folder));
}

static_assert(std::is_same_v<decltype(&quintabble_make_sound_output), quintabble::MakeSoundOutput>,
              "the module's entry point is the one the game looks for");
