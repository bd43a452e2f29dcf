// The game's sound output, the sound module loaded on the first request: the real module loads
// and plays; a missing module, a file that is no module, or a pipe, folder or dangling link in its
// place leaves the game silent without waiting on it; either way closing is clean and requests
// after it play nothing.

#include "platform/qt/loaded_sound.h"
#include "support/in_the_way.h"
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <dlfcn.h>

using namespace quintabble;

namespace {

using quintabble::test::InTheWay;

std::filesystem::path pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

struct ModuleCase {
    std::string what;
    std::filesystem::path module;
    LoadedSoundOutput::State expected;
};

TEST(LoadedSoundOutput, LoadsOnTheFirstRequestOrStaysSilent) {
    const std::filesystem::path sounds = QUINTABBLE_SOUNDS_DIR;
    std::vector<ModuleCase> cases = {
        {"the module", QUINTABBLE_SOUND_MODULE, LoadedSoundOutput::State::Ready},
        {"no module", sounds / "../no-such-module.so", LoadedSoundOutput::State::Missing},
        {"a sound file in its place", sounds / "title.wav", LoadedSoundOutput::State::Missing},
    };
    // The dynamic loader reads what it is given while holding its own lock: a pipe there would
    // hang the loading thread, and the window with it.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const InTheWay thing : quintabble::test::kInTheWay) {
        const std::filesystem::path module = pathOf(folder.path()) / (caseName(thing) + "-quintabble-sound.so");
        ASSERT_TRUE(plant(thing, module));
        cases.push_back({describe(thing) + " in its place", module, LoadedSoundOutput::State::Missing});
    }
    for (const ModuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const quintabble::test::Watchdog watchdog("loading the sound module: " + c.what);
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
    LoadedSoundOutput output(QUINTABBLE_SOUND_MODULE, QUINTABBLE_SOUNDS_DIR);
    EXPECT_EQ(output.settled(), LoadedSoundOutput::State::Idle);
    EXPECT_TRUE(output.shutDown());
    output.play("Title");
    EXPECT_EQ(output.settled(), LoadedSoundOutput::State::Closed);
}

// Whether the library at that path is loaded in this process.
bool isLoaded(const QString& path) {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

TEST(LoadedSoundOutput, ClosingBeforeTheEventLoopRanLoadsNothing) {
    // The title sound is asked for before the event loop runs; should the program close before
    // then, the module is not loaded to play nothing. Asked to settle instead, it loads. Each case
    // has a copy of the module of its own, so what another test loaded does not count.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed at once" : "settled");
        const QString module = folder.filePath(close ? "closed.so" : "settled.so");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUINTABBLE_SOUND_MODULE), module));
        LoadedSoundOutput output(pathOf(module), QUINTABBLE_SOUNDS_DIR);
        output.preload("Title");
        output.play("Title");
        if (close) {
            EXPECT_TRUE(output.shutDown());
        } else {
            EXPECT_EQ(output.settled(), LoadedSoundOutput::State::Ready);
            EXPECT_TRUE(output.shutDown());
        }
        EXPECT_EQ(output.settled(), LoadedSoundOutput::State::Closed);
        output.play("tada");
        EXPECT_EQ(isLoaded(module), !close);
    }
}

} // namespace
