#pragma once
// The small kit the sound recipes are built from: a mono signal of doubles at 44.1 kHz, a seeded
// noise source, damped sine modes for struck things (dice, latches, bells), Klatt-style formant
// resonators for voices, biquad filters, a little room reverb, and the finishing step that sets
// the peak level, fades both ends and writes a 16-bit PCM wave file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

inline Signal silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * kSampleRate), 0.0); }
inline double timeOf(std::size_t index) { return static_cast<double>(index) / kSampleRate; }
inline std::size_t indexOf(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double noteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Uniform numbers from a fixed seed. The scaling is done here rather than by a standard
// distribution so that the files come out bit for bit the same with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}
    double uniform() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; } // [0, 1)
    double between(double low, double high) { return low + (high - low) * uniform(); }
    double bipolar() { return 2.0 * uniform() - 1.0; }

private:
    std::mt19937_64 m_engine;
};

// Mixes `part` into `into` starting at `startSeconds`, growing `into` if needed.
inline void mixAt(Signal& into, const Signal& part, double startSeconds, double gain = 1.0) {
    const std::size_t start = indexOf(startSeconds);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

// A struck object rings as a sum of exponentially decaying sine modes.
struct Mode {
    double frequency;
    double amplitude;
    double decaySeconds; // time to fall to 1/e
};

inline void addModes(Signal& into, double startSeconds, const std::vector<Mode>& modes, Random& random) {
    for (const Mode& mode : modes) {
        if (mode.frequency <= 0 || mode.frequency >= kSampleRate * 0.45) continue;
        const double length = mode.decaySeconds * 7.0;
        const std::size_t start = indexOf(startSeconds);
        const std::size_t count = indexOf(length);
        if (into.size() < start + count) into.resize(start + count, 0.0);
        const double phase = random.uniform() * kTwoPi;
        const double step = kTwoPi * mode.frequency / kSampleRate;
        const double fall = std::exp(-1.0 / (mode.decaySeconds * kSampleRate));
        double level = mode.amplitude;
        for (std::size_t i = 0; i < count; ++i) {
            into[start + i] += level * std::sin(phase + step * static_cast<double>(i));
            level *= fall;
        }
    }
}

// A short burst of white noise with an exponential decay, the "scrape" part of an impact.
inline void addNoiseBurst(Signal& into, double startSeconds, double amplitude, double decaySeconds, Random& random) {
    const std::size_t start = indexOf(startSeconds);
    const std::size_t count = indexOf(decaySeconds * 7.0);
    if (into.size() < start + count) into.resize(start + count, 0.0);
    const double fall = std::exp(-1.0 / (decaySeconds * kSampleRate));
    double level = amplitude;
    for (std::size_t i = 0; i < count; ++i) {
        into[start + i] += level * random.bipolar();
        level *= fall;
    }
}

// RBJ biquad: low-pass, high-pass and band-pass (0 dB at the centre).
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double frequency, double q) { set(kind, frequency, q); }

    void set(Kind kind, double frequency, double q) {
        const double w = kTwoPi * frequency / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
        case Kind::LowPass: b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2; break;
        case Kind::HighPass: b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2; break;
        case Kind::BandPass: b0 = alpha, b1 = 0, b2 = -alpha; break;
        }
        const double a0 = 1 + alpha;
        m_b0 = b0 / a0, m_b1 = b1 / a0, m_b2 = b2 / a0;
        m_a1 = -2 * c / a0, m_a2 = (1 - alpha) / a0;
    }

    double process(double x) {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1, m_x1 = x, m_y2 = m_y1, m_y1 = y;
        return y;
    }

    void apply(Signal& signal) {
        for (double& sample : signal) sample = process(sample);
    }

private:
    double m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Klatt's two-pole resonator with unity gain at 0 Hz; a cascade of them shapes a vowel.
// Frequency and bandwidth may change every sample.
class Resonator {
public:
    double process(double x, double frequency, double bandwidth) {
        const double c = -std::exp(-kTwoPi * bandwidth / kSampleRate);
        const double b = 2.0 * std::exp(-kPi * bandwidth / kSampleRate) * std::cos(kTwoPi * frequency / kSampleRate);
        const double a = 1.0 - b - c;
        const double y = a * x + b * m_y1 + c * m_y2;
        m_y2 = m_y1, m_y1 = y;
        return y;
    }

private:
    double m_y1 = 0, m_y2 = 0;
};

// A small room: four feedback combs in parallel and two all-passes in series (Schroeder).
inline Signal withRoom(const Signal& dry, double wet, double decay, double tailSeconds) {
    Signal input = dry;
    input.resize(dry.size() + indexOf(tailSeconds), 0.0);
    Signal out(input.size(), 0.0);
    const int combDelays[] = {1557, 1617, 1491, 1422};
    for (int delay : combDelays) {
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        std::size_t at = 0;
        double damped = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            const double delayed = line[at];
            damped = delayed * 0.8 + damped * 0.2; // walls absorb the highs first
            line[at] = input[i] + damped * decay;
            at = (at + 1) % line.size();
            out[i] += delayed * 0.25;
        }
    }
    for (int delay : {225, 556}) {
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        std::size_t at = 0;
        for (double& sample : out) {
            const double delayed = line[at];
            const double fed = sample + delayed * 0.5;
            line[at] = fed;
            sample = delayed - 0.5 * fed;
            at = (at + 1) % line.size();
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = input[i] + wet * out[i];
    return out;
}

// Squeezes the signal through tanh after scaling its peak to `drive`: loud peaks are rounded
// off, quiet parts pass almost unchanged.
inline void softLimit(Signal& signal, double drive) {
    double peak = 0;
    for (double sample : signal) peak = std::max(peak, std::abs(sample));
    if (peak <= 0) return;
    for (double& sample : signal) sample = std::tanh(drive * sample / peak);
}

// Removes any DC offset and rumble below about 30 Hz.
inline void removeRumble(Signal& signal) {
    Biquad highPass(Biquad::Kind::HighPass, 30.0, 0.707);
    highPass.apply(signal);
}

// Sets the peak to `peakDb` dBFS and fades both ends in and out along a raised cosine, so the
// sound neither clicks on nor off.
inline void finish(Signal& signal, double peakDb, double fadeInSeconds, double fadeOutSeconds) {
    removeRumble(signal);
    const std::size_t fadeIn = std::min(indexOf(fadeInSeconds), signal.size());
    const std::size_t fadeOut = std::min(indexOf(fadeOutSeconds), signal.size());
    for (std::size_t i = 0; i < fadeIn; ++i)
        signal[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fadeIn));
    for (std::size_t i = 0; i < fadeOut; ++i)
        signal[signal.size() - 1 - i] *=
            0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fadeOut));
    double peak = 0;
    for (double sample : signal) peak = std::max(peak, std::abs(sample));
    if (peak <= 0) return;
    const double gain = dbToGain(peakDb) / peak;
    for (double& sample : signal) sample *= gain;
}

// Writes 16-bit PCM, mono, 44.1 kHz. Returns false if the file could not be written.
inline bool writeWave(const std::filesystem::path& path, const Signal& signal) {
    std::string bytes;
    const auto put16 = [&](std::uint32_t v) {
        bytes += static_cast<char>(v & 0xff);
        bytes += static_cast<char>((v >> 8) & 0xff);
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    bytes += "RIFF";
    put32(36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);  // bytes per frame
    put16(16); // bits per sample
    bytes += "data";
    put32(dataBytes);
    for (double sample : signal) {
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        put16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace synth
