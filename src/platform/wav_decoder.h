#pragma once
// Reads a sound effect's wave file into 16-bit samples ready for the audio device. Only plain
// integer PCM is taken (8 or 16 bits, one or two channels, any rate); anything else, and any
// damaged file, gives nothing, so that sound simply stays silent.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quintabble {

struct PcmSound {
    int channels = 0;
    int sampleRate = 0;
    int sourceBits = 0;                // 8 or 16, as stored in the file
    std::vector<std::int16_t> samples; // interleaved by channel

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// Where a playable file keeps its sound: the format, and the samples' place in the file's bytes.
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    int sourceBits = 0;         // 8 or 16
    std::size_t dataOffset = 0; // the first sample's byte in the file
    std::size_t samples = 0;    // interleaved by channel, whole frames only

    std::size_t dataBytes() const { return samples * static_cast<std::size_t>(sourceBits / 8); }
    double seconds() const {
        return sampleRate > 0 && channels > 0
                   ? static_cast<double>(samples / static_cast<std::size_t>(channels)) / sampleRate
                   : 0.0;
    }
};

// The whole file's bytes in; nothing out for a file that is not a playable RIFF WAVE, is cut
// short, or holds no sound at all.
std::optional<WavLayout> readWavLayout(std::string_view bytes);
// The same, with the samples read out as 16-bit values.
std::optional<PcmSound> decodeWav(std::string_view bytes);

} // namespace quintabble
