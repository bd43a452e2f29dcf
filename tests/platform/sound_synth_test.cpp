// The generated sound effects: every one present, plain 16-bit PCM, a sensible length, headroom,
// no click at either end, and the same bytes on every run.

#include "platform/wav_decoder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace quintabble;

namespace {

struct Effect {
    const char* name;
    double shortest; // seconds
    double longest;
};

// The dice cup shakes for 2.92 s, and its rattle is made to fill that shake.
const Effect kEffects[] = {
    {"title", 0.5, 2.5}, {"doorshut", 0.3, 1.5},  {"chimes", 0.5, 2.5},   {"stupidlaugh", 0.5, 2.5},
    {"tada", 0.5, 2.5},  {"help", 0.5, 2.5},      {"applause", 1.5, 4.0}, {"laugh", 0.5, 2.5},
    {"fart", 0.3, 2.0},  {"shakedice", 2.8, 3.0}, {"rolldice", 0.3, 1.2}, {"rolldiceend", 0.1, 0.6},
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const QByteArray bytes = readAll(QStringLiteral(QUINTABBLE_SOUNDS_DIR "/%1.wav").arg(effect.name));
        ASSERT_GT(bytes.size(), 44);
        // The header says uncompressed 16-bit PCM.
        EXPECT_EQ(bytes.mid(0, 4), "RIFF");
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(bytes[20], 1);
        EXPECT_EQ(bytes[34], 16);
        const std::optional<PcmSound> sound = decodeWav(std::string_view(bytes.constData(), bytes.size()));
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sound->sampleRate == 44100 || sound->sampleRate == 22050);
        EXPECT_TRUE(sound->channels == 1 || sound->channels == 2);
        EXPECT_GE(sound->seconds(), effect.shortest);
        EXPECT_LE(sound->seconds(), effect.longest);

        const double whole = peakDb(*sound, 0, sound->frames());
        EXPECT_LT(whole, -3.0);
        EXPECT_GT(whole, -12.0) << "too quiet to be heard beside the others";
        // No click: the first and last few milliseconds are next to silent.
        const std::size_t edge = static_cast<std::size_t>(sound->sampleRate) * 3 / 1000;
        EXPECT_LT(peakDb(*sound, 0, edge), -40.0);
        EXPECT_LT(peakDb(*sound, sound->frames() - edge, edge), -40.0);
    }
}

TEST(SoundSynth, SameBytesOnEveryRun) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("made/again"));
    EXPECT_EQ(QProcess::execute(QStringLiteral(QUINTABBLE_SOUND_SYNTH), {folder}), 0);
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const QByteArray again = readAll(folder + QStringLiteral("/%1.wav").arg(effect.name));
        EXPECT_FALSE(again.isEmpty());
        EXPECT_TRUE(again == readAll(QStringLiteral(QUINTABBLE_SOUNDS_DIR "/%1.wav").arg(effect.name)));
    }
}
