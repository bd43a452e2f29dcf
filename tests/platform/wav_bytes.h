/*
 * Builds RIFF wave files piece by piece for the decoder tests. put16 and put32 write little-endian
 * integers; chunk wraps a body with its four-letter id and a size that can be made to differ from
 * the body; formatBody writes the 16-byte body of a format chunk; riff wraps the chunks in the
 * outer header. wav16 joins these into a plain 16-bit PCM file.
 */
#pragma once
// Builds wave files byte by byte, well-formed or deliberately broken, for the sound tests.

#include <cstdint>
#include <string>
#include <vector>

namespace quintabble::test {

inline void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

inline void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// An odd-sized body gets a pad byte that the declared size does not count, keeping the next chunk
// on an even offset.
inline std::string chunk(const std::string& id, const std::string& body, std::uint32_t declaredSize) {
    std::string out = id;
    put32(out, declaredSize);
    out += body;
    if (body.size() % 2) out += '\0';
    return out;
}
inline std::string chunk(const std::string& id, const std::string& body) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

inline std::string formatBody(int format, int channels, int rate, int bits) {
    std::string body;
    put16(body, static_cast<std::uint32_t>(format));
    put16(body, static_cast<std::uint32_t>(channels));
    put32(body, static_cast<std::uint32_t>(rate));
    // Bytes per second, e.g. 44100 * 1 * 16 / 8 = 88200 for 16-bit mono, then bytes per frame.
    put32(body, static_cast<std::uint32_t>(rate * channels * bits / 8));
    put16(body, static_cast<std::uint32_t>(channels * bits / 8));
    put16(body, static_cast<std::uint32_t>(bits));
    return body;
}

inline std::string riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The outer size counts "WAVE" and the chunks, not the eight bytes of "RIFF" and the size
    // itself.
    put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    return out + "WAVE" + chunks;
}

inline std::string samples16(const std::vector<std::int16_t>& values) {
    std::string out;
    for (std::int16_t v : values) put16(out, static_cast<std::uint16_t>(v));
    return out;
}

// A plain 16-bit file: `values` interleaved by channel.
inline std::string wav16(const std::vector<std::int16_t>& values, int channels = 1, int rate = 44100) {
    return riff(chunk("fmt ", formatBody(1, channels, rate, 16)) + chunk("data", samples16(values)));
}

} // namespace quintabble::test
