/*
 * Passes the effect's name, spelt as the caller spelt it, to the output.
 */
#include "platform/sound.h"

namespace quintabble {

void Sound::play(SoundName name) { m_output->play(name.name()); }

} // namespace quintabble
