/*
 * Checks decodeWav and readWavLayout against files built with the helpers of wav_bytes.h. A table
 * of cases pairs each file with the frame count, channels and rate the decoder must report, or
 * with no frames where it must give nothing. Further tests check how 16-bit and 8-bit sample
 * values come out, and that the layout points exactly at the whole frames of the data chunk.
 */
#include "platform/wav_bytes.h"
#include "platform/wav_decoder.h"

#include <gtest/gtest.h>

using namespace quintabble;
using namespace quintabble::test;
using namespace std::string_literals;

namespace {

// One decoder case: a description for the trace, the file's bytes, and the expected frames,
// channels and rate; channels and rate are not checked when frames is 0.
struct DecodeCase {
    const char* what;
    std::string bytes;
    std::size_t frames; // 0: nothing can be played
    int channels;
    int rate;
};

// A stereo, 48 kHz, 16-bit format chunk of the extensible kind, 0xFFFE, whose kind of samples is
// chosen by subFormat: the cases use 1 for PCM and 3 for floating point. The extension size 22
// counts the 2 + 4 + 2 + 14 bytes after it, so the body is 40 bytes in all.
std::string extensibleFormat(int subFormat) {
    std::string body = formatBody(0xFFFE, 2, 48000, 16);
    put16(body, 22); // size of the extension
    put16(body, 16); // valid bits
    put32(body, 3);  // speaker positions
    put16(body, static_cast<std::uint32_t>(subFormat));
    body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return body;
}

// Worked counts: four 16-bit samples over the two channels of the extensible format make 2 frames;
// the stray "x" leaves a 9-byte data chunk holding 4 whole frames; "data cut short" declares 4000
// bytes but holds 8.
std::vector<DecodeCase> decodeCases() {
    const std::string fourFrames = samples16({1, 2, 3, 4});
    const std::string header = riff(chunk("fmt ", formatBody(1, 1, 44100, 16)));
    return {
        {"16-bit mono", wav16({1, 2, 3, 4}), 4, 1, 44100},
        {"16-bit stereo at 22.05 kHz", wav16({1, 2, 3, 4, 5, 6}, 2, 22050), 3, 2, 22050},
        {"8-bit mono at 11.025 kHz", riff(chunk("fmt ", formatBody(1, 1, 11025, 8)) + chunk("data", "\x80\x81\x7f")), 3,
         1, 11025},
        {"odd-sized chunk before the data",
         riff(chunk("fmt ", formatBody(1, 1, 8000, 16)) + chunk("LIST", "abc") + chunk("data", fourFrames)), 4, 1,
         8000},
        {"extensible PCM", riff(chunk("fmt ", extensibleFormat(1)) + chunk("data", fourFrames)), 2, 2, 48000},
        {"a half frame at the end is dropped",
         riff(chunk("fmt ", formatBody(1, 1, 44100, 16)) + chunk("data", fourFrames + "x")), 4, 1, 44100},
        {"empty input", "", 0, 0, 0},
        {"shorter than a RIFF header", "RIFF\x10\0\0\0WA"s, 0, 0, 0},
        {"header only, no data chunk", header, 0, 0, 0},
        {"zero-length data", riff(chunk("fmt ", formatBody(1, 1, 44100, 16)) + chunk("data", "")), 0, 0, 0},
        {"data cut short", riff(chunk("fmt ", formatBody(1, 1, 44100, 16)) + chunk("data", fourFrames, 4000)), 0, 0, 0},
        {"format chunk cut short", riff(chunk("fmt ", formatBody(1, 1, 44100, 16).substr(0, 10))), 0, 0, 0},
        {"data before format", riff(chunk("data", fourFrames) + chunk("fmt ", formatBody(1, 1, 44100, 16))), 0, 0, 0},
        {"not a wave file", "This is a text file, not a sound.\n", 0, 0, 0},
        {"RIFF of another kind", "RIFF\x04\0\0\0AVI LIST"s, 0, 0, 0},
        {"floating-point samples", riff(chunk("fmt ", formatBody(3, 1, 44100, 32)) + chunk("data", fourFrames)), 0, 0,
         0},
        {"24-bit samples", riff(chunk("fmt ", formatBody(1, 1, 44100, 24)) + chunk("data", "abcdef")), 0, 0, 0},
        {"three channels", riff(chunk("fmt ", formatBody(1, 3, 44100, 16)) + chunk("data", "abcdef")), 0, 0, 0},
        {"compressed ADPCM", riff(chunk("fmt ", formatBody(2, 1, 44100, 16)) + chunk("data", fourFrames)), 0, 0, 0},
        {"extensible float", riff(chunk("fmt ", extensibleFormat(3)) + chunk("data", fourFrames)), 0, 0, 0},
    };
}

} // namespace

TEST(WavDecoder, AcceptsPlainPcmAndRejectsEverythingElse) {
    for (const DecodeCase& c : decodeCases()) {
        SCOPED_TRACE(c.what);
        // Each case goes through decodeWav alone; a case with no frames only checks that nothing
        // comes back.
        const std::optional<PcmSound> sound = decodeWav(c.bytes);
        if (c.frames == 0) {
            EXPECT_FALSE(sound.has_value());
            continue;
        }
        ASSERT_TRUE(sound.has_value());
        EXPECT_EQ(sound->frames(), c.frames);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->sampleRate, c.rate);
    }
}

TEST(WavDecoder, SampleValues) {
    // 16-bit samples come through unchanged, the extremes included.
    const std::optional<PcmSound> wide = decodeWav(wav16({0, -32768, 32767, -2, 258}));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->samples, (std::vector<std::int16_t>{0, -32768, 32767, -2, 258}));

    // 8-bit samples are unsigned around 128 and come out scaled to 16 bits.
    const std::optional<PcmSound> narrow =
        decodeWav(riff(chunk("fmt ", formatBody(1, 1, 8000, 8)) + chunk("data", std::string("\x00\x80\xff\x7f", 4))));
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->sourceBits, 8);
    // Each 8-bit byte b becomes (b - 128) * 256: 0x00 gives -32768, 0x80 gives 0, 0xff gives 32512
    // and 0x7f gives -256.
    EXPECT_EQ(narrow->samples, (std::vector<std::int16_t>{-32768, 0, 32512, -256}));
}

TEST(WavDecoder, LayoutPointsAtTheSamplesInTheFile) {
    // What is played straight from the file must be the samples, and whole frames only: here past
    // an odd-sized chunk and its pad byte, with half a stereo frame at the end.
    const std::string samples = samples16({5, -6, 7, -8});
    // Worked offsets: the 12-byte outer header, the 24-byte format chunk and the 12-byte LIST
    // chunk with its pad put the data chunk's header at 48 and its samples at 56. Of the 10 data
    // bytes, the 8 that make whole 4-byte stereo frames are kept: 4 samples, 2 frames.
    const std::string bytes = riff(chunk("fmt ", formatBody(1, 2, 8000, 16)) + chunk("LIST", "abc") +
                                   chunk("data", samples + samples16({9})));
    const std::optional<WavLayout> layout = readWavLayout(bytes);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->samples, 4u);
    EXPECT_EQ(bytes.substr(layout->dataOffset, layout->dataBytes()), samples);
    // Two frames at 8000 frames a second.
    EXPECT_DOUBLE_EQ(layout->seconds(), 2.0 / 8000);
}
