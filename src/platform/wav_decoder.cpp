/*
 * Parses a RIFF WAVE file held in memory into its format and the place of its samples, then widens
 * those samples to signed 16-bit values. readWavLayout walks the chunks, accepts only 8- or 16-bit
 * integer PCM in one or two channels, and stops at the first data chunk after the format.
 * decodeWav reads only within that layout, whose chunk size was already checked against the
 * buffer's length.
 */
#include "platform/wav_decoder.h"

#include <cstring>

namespace quintabble {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail of the sub-format GUID that marks integer PCM inside an extensible format chunk.
constexpr unsigned char kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian: the byte at `at` is the low one, and the caller must keep at + 1 within bytes.
std::uint16_t read16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

std::uint32_t read32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(read16(bytes, at)) | static_cast<std::uint32_t>(read16(bytes, at + 2)) << 16;
}

} // namespace

std::optional<WavLayout> readWavLayout(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;

    WavLayout layout;
    bool haveFormat = false;
    std::size_t at = 12;
    // Chunks follow one another, each padded to an even length; the sound is in "data", which
    // must come after "fmt ". The size in the RIFF header is often wrong and is not relied on.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared against what is left after the header rather than as body + size, so a huge
        // size cannot wrap around.
        if (size > bytes.size() - body) return std::nullopt; // cut short
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            std::uint16_t format = read16(bytes, body);
            const int channels = read16(bytes, body + 2);
            const std::uint32_t rate = read32(bytes, body + 4);
            const int blockAlign = read16(bytes, body + 12);
            const int bits = read16(bytes, body + 14);
            // An extensible chunk carries the real format code at body + 24 when its extension is
            // at least 22 bytes and the sub-format tail matches; otherwise format stays 0xFFFE and
            // is refused.
            if (format == kFormatExtensible && size >= 40 && read16(bytes, body + 16) >= 22 &&
                std::memcmp(bytes.data() + body + 26, kPcmGuidTail, sizeof kPcmGuidTail) == 0)
                format = read16(bytes, body + 24);
            if (format != kFormatPcm) return std::nullopt;
            if (channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return std::nullopt;
            // The block alignment must equal one frame's bytes: two channels of 16 bits give 4.
            if (blockAlign != channels * bits / 8 || rate < 1000 || rate > 384000) return std::nullopt;
            layout.channels = channels;
            layout.sampleRate = static_cast<int>(rate);
            layout.sourceBits = bits;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            const std::size_t frameBytes = static_cast<std::size_t>(layout.channels * layout.sourceBits / 8);
            // Only whole frames count, as samples. A 10-byte chunk of 16-bit stereo gives 10 / 4 =
            // 2 frames, which is 4 samples, and the 2 trailing bytes are ignored.
            layout.samples = size / frameBytes * static_cast<std::size_t>(layout.channels);
            if (layout.samples == 0) return std::nullopt;
            layout.dataOffset = body;
            return layout;
        }
        // An odd-sized chunk is followed by a pad byte, so a 5-byte chunk moves `at` on by 8 + 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<PcmSound> decodeWav(std::string_view bytes) {
    const std::optional<WavLayout> layout = readWavLayout(bytes);
    if (!layout) return std::nullopt;
    PcmSound sound;
    sound.channels = layout->channels;
    sound.sampleRate = layout->sampleRate;
    sound.sourceBits = layout->sourceBits;
    sound.samples.resize(layout->samples);
    const std::size_t body = layout->dataOffset;
    const char* data = bytes.data() + body;
    if (sound.sourceBits == 16) {
        for (std::size_t i = 0; i < layout->samples; ++i)
            sound.samples[i] = static_cast<std::int16_t>(read16(bytes, body + 2 * i));
    } else { // 8-bit samples are unsigned around 128
        for (std::size_t i = 0; i < layout->samples; ++i)
            sound.samples[i] = static_cast<std::int16_t>((static_cast<unsigned char>(data[i]) - 128) * 256);
    }
    return sound;
}

} // namespace quintabble
