// The game's sound output, the sound module loaded on the first request: the real module loads
// and plays; a missing module, or a file that is no module, leaves the game silent; either way
// closing is clean and requests after it play nothing.

#include "platform/loaded_sound.h"

#include <gtest/gtest.h>

#include <QString>

using namespace quintabble;

namespace {

struct ModuleCase {
    const char* what;
    QString module;
    LoadedSoundOutput::State expected;
};

TEST(LoadedSoundOutput, LoadsOnTheFirstRequestOrStaysSilent) {
    const QString sounds = QStringLiteral(QUINTABBLE_SOUNDS_DIR);
    const ModuleCase cases[] = {
        {"the module", QStringLiteral(QUINTABBLE_SOUND_MODULE), LoadedSoundOutput::State::Ready},
        {"no module", sounds + "/../no-such-module.so", LoadedSoundOutput::State::Missing},
        {"a sound file in its place", sounds + "/title.wav", LoadedSoundOutput::State::Missing},
    };
    for (const ModuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedSoundOutput output(c.module, sounds);
        output.preload("Title");
        output.play("Title");
        EXPECT_EQ(output.settled(), c.expected);
        output.play("tada"); // straight to the module's output, or nowhere
        EXPECT_TRUE(output.shutDown());
        EXPECT_EQ(output.settled(), LoadedSoundOutput::State::Closed);
        output.play("tada");
    }
}

TEST(LoadedSoundOutput, NothingIsLoadedBeforeASoundIsAskedFor) {
    LoadedSoundOutput output(QStringLiteral(QUINTABBLE_SOUND_MODULE), QStringLiteral(QUINTABBLE_SOUNDS_DIR));
    EXPECT_EQ(output.settled(), LoadedSoundOutput::State::Idle);
    EXPECT_TRUE(output.shutDown());
    output.play("Title");
    EXPECT_EQ(output.settled(), LoadedSoundOutput::State::Closed);
}

} // namespace
