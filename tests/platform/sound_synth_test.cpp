// The generated sound effects: every one present, plain 16-bit PCM, a sensible length, headroom,
// no click at either end, and the same bytes on every run.

#include "platform/sound.h"
#include "platform/wav_decoder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace quintabble;

namespace {

// One effect's file name and the range of lengths, in seconds, its file may have.
struct Effect {
    std::string_view name;
    double shortest; // seconds
    double longest;
};

// How long each effect of the game's table may last. The dice cup shakes for 2.92 s, and its
// rattle is made to fill that shake.
double lengthLimit(SoundEffect effect, bool longest) {
    // Returns the shortest allowed length when longest is false. ShakeDice may last only 2.8 to
    // 3.0 s, which brackets the 2.92 s shake.
    switch (effect) {
    case SoundEffect::Applause: return longest ? 4.0 : 1.5;
    case SoundEffect::DoorShut: return longest ? 1.5 : 0.3;
    case SoundEffect::Fart: return longest ? 2.0 : 0.3;
    case SoundEffect::ShakeDice: return longest ? 3.0 : 2.8;
    case SoundEffect::RollDice: return longest ? 1.2 : 0.3;
    case SoundEffect::RollDiceEnd: return longest ? 0.6 : 0.1;
    case SoundEffect::Title:
    case SoundEffect::Chimes:
    case SoundEffect::StupidLaugh:
    case SoundEffect::Tada:
    case SoundEffect::Help:
    case SoundEffect::Laugh: return longest ? 2.5 : 0.5;
    }
    // Reached only for a value outside the enumerators listed above.
    return 0;
}

// Casts each index below kSoundEffects to an effect, so every effect in that range is checked,
// each named by soundFile.
std::vector<Effect> effects() {
    std::vector<Effect> all;
    for (std::size_t i = 0; i < kSoundEffects; ++i) {
        const auto effect = static_cast<SoundEffect>(i);
        all.push_back({soundFile(effect), lengthLimit(effect, false), lengthLimit(effect, true)});
    }
    return all;
}

QString wavName(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())) + ".wav"; }

// A file that cannot be opened gives an empty array, which then fails the size check of the
// caller.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Frames are interleaved, so the sample range is the frame range times the channel count, clipped
// at the sample count. The peak is measured against 32768: a peak of 16384 gives about -6.02 dB.
// Silence gives -200 rather than the logarithm of zero.
double peakDb(const PcmSound& sound, std::size_t firstFrame, std::size_t frameCount) {
    int peak = 0;
    const std::size_t first = firstFrame * static_cast<std::size_t>(sound.channels);
    const std::size_t end =
        std::min(sound.samples.size(), first + frameCount * static_cast<std::size_t>(sound.channels));
    for (std::size_t i = first; i < end; ++i) peak = std::max(peak, std::abs(static_cast<int>(sound.samples[i])));
    return peak == 0 ? -200.0 : 20.0 * std::log10(peak / 32768.0);
}

} // namespace

TEST(SoundSynth, EveryEffectIsAShortCleanPcmFile) {
    for (const Effect& effect : effects()) {
        SCOPED_TRACE(effect.name);
        const QByteArray bytes = readAll(QStringLiteral(QUINTABBLE_SOUNDS_DIR "/") + wavName(effect.name));
        ASSERT_GT(bytes.size(), 44);
        // The header says uncompressed 16-bit PCM.
        EXPECT_EQ(bytes.mid(0, 4), "RIFF");
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        // With the format chunk first, byte 20 is the low byte of the format code, where 1 means
        // plain PCM, and byte 34 the low byte of the bits per sample.
        EXPECT_EQ(bytes[20], 1);
        EXPECT_EQ(bytes[34], 16);
        const std::optional<PcmSound> sound = decodeWav(std::string_view(bytes.constData(), bytes.size()));
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->sampleRate == 44100 || sound->sampleRate == 22050);
        EXPECT_TRUE(sound->channels == 1 || sound->channels == 2);
        EXPECT_GE(sound->seconds(), effect.shortest);
        EXPECT_LE(sound->seconds(), effect.longest);

        const double whole = peakDb(*sound, 0, sound->frames());
        // The loudest sample of the whole effect must lie between -12 and -3 dB of full scale.
        EXPECT_LT(whole, -3.0);
        EXPECT_GT(whole, -12.0) << "too quiet to be heard beside the others";
        // No click: the first and last few milliseconds are next to silent.
        const std::size_t edge = static_cast<std::size_t>(sound->sampleRate) * 3 / 1000;
        EXPECT_LT(peakDb(*sound, 0, edge), -40.0);
        EXPECT_LT(peakDb(*sound, sound->frames() - edge, edge), -40.0);
    }
}

// Runs the synthesizer program again into a fresh folder two levels deep, which only it can
// create, and compares every file byte for byte with the shipped one.
TEST(SoundSynth, SameBytesOnEveryRun) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("made/again"));
    // QProcess::execute returns the program's exit code, so 0 means it finished without error.
    EXPECT_EQ(QProcess::execute(QStringLiteral(QUINTABBLE_SOUND_SYNTH), {folder}), 0);
    for (const Effect& effect : effects()) {
        SCOPED_TRACE(effect.name);
        const QByteArray again = readAll(folder + "/" + wavName(effect.name));
        EXPECT_FALSE(again.isEmpty());
        EXPECT_TRUE(again == readAll(QStringLiteral(QUINTABBLE_SOUNDS_DIR "/") + wavName(effect.name)));
    }
}
