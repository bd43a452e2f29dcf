// quintabble-sound-synth OUTDIR: makes every sound effect of the game as a wave file in OUTDIR.
// Each sound is synthesised from a fixed seed, so the files are the same on every build.
// quintabble-sound-synth --list: the names of those files, without ".wav", one a line.

#include "dsp.h"

#include "platform/sound.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace synth {
namespace {

// ---------------------------------------------------------------------------------------------
// Voices: a glottal pulse train with breath noise through a cascade of four formant resonators.

struct VoiceFrame {
    double pitch = 120; // Hz
    double voicing = 0; // level of the voiced source
    double breath = 0;  // level of the aspiration noise ("h")
    double formants[4] = {500, 1500, 2500, 3500};
    double bandwidths[4] = {80, 100, 140, 200};
};

// The glottal flow over one period (Rosenberg's pulse): opens smoothly, closes faster, then rests.
double glottalFlow(double phase) {
    constexpr double opening = 0.36, closing = 0.24;
    if (phase < opening) return 0.5 - 0.5 * std::cos(kPi * phase / opening);
    if (phase < opening + closing) return std::cos(0.5 * kPi * (phase - opening) / closing);
    return 0;
}

Signal renderVoice(double seconds, const std::function<VoiceFrame(double)>& frameAt, Random& random) {
    Signal out = silence(seconds);
    Resonator tract[4];
    double phase = 0, lastFlow = 0, drift = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const VoiceFrame frame = frameAt(timeOf(i));
        // A slow random drift of a fraction of a percent keeps the pitch from sounding machine-made.
        drift = 0.999 * drift + 0.001 * random.bipolar();
        phase += frame.pitch * (1.0 + 0.4 * drift) / kSampleRate;
        if (phase >= 1.0) phase -= 1.0;
        const double flow = glottalFlow(phase);
        // Lip radiation turns the flow into its derivative; scale so that loudness does not follow pitch.
        double source = (flow - lastFlow) * kSampleRate / (frame.pitch * 6.0) * frame.voicing;
        lastFlow = flow;
        source += frame.breath * random.bipolar() * 0.6;
        source += frame.voicing * flow * random.bipolar() * 0.08; // breathiness of the open glottis
        double sample = source;
        for (int f = 0; f < 4; ++f) sample = tract[f].process(sample, frame.formants[f], frame.bandwidths[f]);
        out[i] = sample;
    }
    return out;
}

// Rises over `attack`, holds, falls over `release`; zero outside [start, end].
double gate(double t, double start, double end, double attack, double release) {
    if (t <= start || t >= end) return 0;
    double level = 1;
    if (t < start + attack) level = 0.5 - 0.5 * std::cos(kPi * (t - start) / attack);
    if (t > end - release) level = std::min(level, 0.5 + 0.5 * std::cos(kPi * (t - (end - release)) / release));
    return level;
}

// One laughing syllable: breath ("h"), then a voiced vowel whose pitch glides from `pitchStart`
// to `pitchEnd`.
struct Syllable {
    double start;
    double breathLength;
    double voicedLength;
    double pitchStart;
    double pitchEnd;
    double level;
};

VoiceFrame laughFrame(double t, const std::vector<Syllable>& syllables, const VoiceFrame& vowel) {
    VoiceFrame frame = vowel;
    frame.pitch = syllables.front().pitchStart;
    for (const Syllable& s : syllables) {
        const double voiceStart = s.start + s.breathLength * 0.7;
        const double end = voiceStart + s.voicedLength;
        if (t < s.start || t > end + 0.01) continue;
        const double along = std::clamp((t - voiceStart) / s.voicedLength, 0.0, 1.0);
        frame.pitch = s.pitchStart + (s.pitchEnd - s.pitchStart) * along;
        frame.breath = s.level * 0.5 * gate(t, s.start, voiceStart + 0.02, 0.012, 0.025);
        frame.voicing = s.level * gate(t, voiceStart, end, 0.015, std::min(0.05, s.voicedLength * 0.4));
    }
    return frame;
}

// ---------------------------------------------------------------------------------------------
// Struck things: dice, a plastic cup, a wooden table.

void diceClick(Signal& into, double t, double level, Random& random) {
    std::vector<Mode> modes;
    for (int m = 0; m < 3; ++m)
        modes.push_back({random.between(2400, 6800), level * random.between(0.2, 0.5), random.between(0.0015, 0.004)});
    addModes(into, t, modes, random);
    addNoiseBurst(into, t, level * 0.5, 0.0004, random);
}

void cupKnock(Signal& into, double t, double level, Random& random) {
    addModes(into, t,
             {{random.between(340, 420), level, 0.012},
              {random.between(660, 780), level * 0.5, 0.008},
              {random.between(1080, 1250), level * 0.3, 0.005}},
             random);
    Signal thump;
    addNoiseBurst(thump, 0, level * 0.4, 0.003, random);
    Biquad(Biquad::Kind::LowPass, 1500, 0.7).apply(thump);
    mixAt(into, thump, t);
}

void tableKnock(Signal& into, double t, double level, Random& random) {
    addModes(into, t,
             {{random.between(160, 200), level, 0.018},
              {random.between(380, 440), level * 0.6, 0.012},
              {random.between(880, 1020), level * 0.35, 0.007}},
             random);
    Signal thump;
    addNoiseBurst(thump, 0, level * 0.5, 0.004, random);
    Biquad(Biquad::Kind::LowPass, 900, 0.7).apply(thump);
    mixAt(into, thump, t);
}

void truncate(Signal& signal, double seconds) { signal.resize(indexOf(seconds), 0.0); }

// ---------------------------------------------------------------------------------------------
// Pitched instruments.

// A bright mallet-and-pluck tone: harmonics whose upper members die away faster.
void addPluck(Signal& into, double t, double frequency, double decaySeconds, double level, Random& random) {
    std::vector<Mode> modes;
    for (int k = 1; k <= 8; ++k)
        modes.push_back({frequency * k, level / std::pow(k, 1.2), decaySeconds / (1.0 + 0.6 * (k - 1))});
    modes.push_back({frequency * 2.76 * 2, level * 0.12, 0.08}); // the glassy ping of a struck bar
    addModes(into, t, modes, random);
}

// A tubular chime: a strong fundamental, an octave and the inharmonic partials of a struck tube.
void addChime(Signal& into, double t, double frequency, double level, Random& random) {
    addModes(into, t,
             {{frequency, level, 1.4},
              {frequency * 2.0, level * 0.3, 0.7},
              {frequency * 2.76, level * 0.35, 0.45},
              {frequency * 4.07, level * 0.12, 0.25},
              {frequency * 5.40, level * 0.1, 0.15},
              {frequency * 8.93, level * 0.04, 0.07}},
             random);
}

// A brass note: a harmonic series that grows brighter as the note swells, with a late vibrato.
void addBrass(Signal& into, double start, double length, double frequency, double level, double detuneCents) {
    const double release = 0.18;
    const std::size_t first = indexOf(start);
    const std::size_t count = indexOf(length + release);
    if (into.size() < first + count) into.resize(first + count, 0.0);
    const double f0 = frequency * std::pow(2.0, detuneCents / 1200.0);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = timeOf(i);
        double envelope = t < 0.035 ? t / 0.035 : 0.8 + 0.2 * std::exp(-(t - 0.035) / 0.12);
        if (t > length) envelope *= std::max(0.0, 1.0 - (t - length) / release);
        const double vibrato = t > 0.3 ? 0.005 * std::min(1.0, (t - 0.3) / 0.2) * std::sin(kTwoPi * 5.5 * t) : 0;
        phase += f0 * (1.0 + vibrato) / kSampleRate;
        const double brightness = 0.3 + 0.55 * std::pow(envelope, 0.7);
        double sample = 0, weight = 1;
        for (int k = 1; k * f0 < 11000; ++k) {
            sample += weight / std::sqrt(k) * std::sin(kTwoPi * k * phase);
            weight *= brightness;
        }
        into[first + i] += level * envelope * sample;
    }
}

// ---------------------------------------------------------------------------------------------
// The sounds.

Signal title() {
    Random random(101);
    Signal out = silence(1.6);
    const int run[] = {79, 84, 88, 91}; // G5 C6 E6 G6, a quick rising run
    for (int n = 0; n < 4; ++n) addPluck(out, 0.01 + 0.1 * n, noteFrequency(run[n]), 0.25, 0.8, random);
    for (int note : {84, 88, 91, 96}) { // then the C major chord rings out
        addPluck(out, 0.45, noteFrequency(note), 0.6, 0.6, random);
        addPluck(out, 0.452, noteFrequency(note) * 1.0025, 0.6, 0.4, random);
    }
    addModes(out, 0.45, {{noteFrequency(48), 1.2, 0.35}, {noteFrequency(60), 0.5, 0.25}}, random); // bass C
    out = withRoom(out, 0.25, 0.7, 0.2);
    truncate(out, 1.5);
    finish(out, -6, 0.005, 0.2);
    return out;
}

Signal doorShut() {
    Random random(202);
    Signal out = silence(0.5);
    const auto latch = [&](double t, double level) {
        addModes(out, t,
                 {{random.between(2250, 2450), level * 0.25, 0.012},
                  {random.between(3600, 3850), level * 0.2, 0.009},
                  {random.between(5050, 5300), level * 0.15, 0.006},
                  {random.between(7100, 7500), level * 0.08, 0.004}},
                 random);
        Signal tick;
        addNoiseBurst(tick, 0, level * 0.4, 0.0008, random);
        Biquad(Biquad::Kind::HighPass, 2000, 0.7).apply(tick);
        mixAt(out, tick, t);
    };
    // The latch bolt rides over the strike plate...
    latch(0.01, 0.7);
    // ...the door slab hits the frame: a deep falling thump and the ring of the wood...
    const double thudAt = 0.025;
    Signal thump = silence(0.5);
    double phase = 0;
    for (std::size_t i = 0; i < thump.size(); ++i) {
        const double t = timeOf(i);
        phase += (55.0 + 40.0 * std::exp(-t / 0.03)) / kSampleRate;
        thump[i] = std::min(1.0, t / 0.002) * std::exp(-t / 0.08) * std::sin(kTwoPi * phase);
    }
    mixAt(out, thump, thudAt, 1.0);
    addModes(out, thudAt, {{95, 0.8, 0.07}, {160, 0.6, 0.05}, {310, 0.35, 0.04}, {520, 0.2, 0.03}, {870, 0.1, 0.02}},
             random);
    Signal slam;
    addNoiseBurst(slam, 0, 0.8, 0.015, random);
    Biquad(Biquad::Kind::LowPass, 600, 0.7).apply(slam);
    mixAt(out, slam, thudAt);
    // ...and the latch snaps home.
    latch(0.085, 1.0);
    out = withRoom(out, 0.35, 0.75, 0.3);
    truncate(out, 0.75);
    finish(out, -6, 0.005, 0.15);
    return out;
}

Signal chimes() {
    Random random(303);
    Signal out = silence(2.0);
    const int notes[] = {88, 92, 95, 100}; // E6 G#6 B6 E7
    for (int n = 0; n < 4; ++n) addChime(out, 0.01 + 0.14 * n, noteFrequency(notes[n]), 1.0 - 0.1 * n, random);
    out = withRoom(out, 0.2, 0.7, 0.1);
    truncate(out, 1.9);
    finish(out, -6, 0.005, 0.35);
    return out;
}

Signal stupidLaugh() {
    Random random(404);
    // "Hur, hur, hur, hurrr": slow, low and dopey, each syllable pitched up and down.
    const std::vector<Syllable> syllables = {
        {0.02, 0.07, 0.17, 124, 112, 1.0},
        {0.32, 0.07, 0.17, 120, 108, 0.95},
        {0.62, 0.07, 0.17, 117, 104, 0.95},
        {0.92, 0.07, 0.30, 114, 82, 0.9},
    };
    VoiceFrame vowel; // the r-coloured "ur"
    vowel.formants[0] = 490, vowel.formants[1] = 1350, vowel.formants[2] = 1690, vowel.formants[3] = 3300;
    vowel.bandwidths[0] = 80, vowel.bandwidths[1] = 100, vowel.bandwidths[2] = 120, vowel.bandwidths[3] = 200;
    const auto frameAt = [&](double t) {
        VoiceFrame frame = laughFrame(t, syllables, vowel);
        // A dopey rise then fall inside each syllable.
        for (const Syllable& s : syllables)
            if (t >= s.start && t < s.start + s.breathLength + s.voicedLength)
                frame.pitch *= 1.0 + 0.08 * std::sin(kPi * std::clamp((t - s.start) / (s.breathLength + s.voicedLength),
                                                                      0.0, 1.0));
        return frame;
    };
    Signal out = renderVoice(1.4, frameAt, random);
    finish(out, -6, 0.005, 0.08);
    return out;
}

Signal tada() {
    Signal out = silence(1.6);
    // "Ta-": a short G major pickup.
    for (int note : {67, 71, 74}) {
        addBrass(out, 0.01, 0.12, noteFrequency(note), 0.3, -3);
        addBrass(out, 0.01, 0.12, noteFrequency(note), 0.3, 3);
    }
    // "-DA!": the held C major chord over a low C.
    for (int note : {60, 72, 76, 79, 84}) {
        const double level = note == 60 ? 0.4 : 0.3;
        addBrass(out, 0.17, 1.05, noteFrequency(note), level, -4);
        addBrass(out, 0.17, 1.05, noteFrequency(note), level, 4);
    }
    out = withRoom(out, 0.25, 0.7, 0.2);
    truncate(out, 1.55);
    finish(out, -6, 0.005, 0.15);
    return out;
}

Signal help() {
    Random random(606);
    // "Oh ... no-o-o": the second word slides down like a sinking heart.
    const auto frameAt = [](double t) {
        VoiceFrame frame;
        frame.formants[2] = 2500, frame.formants[3] = 3400;
        frame.bandwidths[0] = 80, frame.bandwidths[1] = 100, frame.bandwidths[2] = 150, frame.bandwidths[3] = 220;
        if (t < 0.42) { // "oh"
            const double along = std::clamp((t - 0.03) / 0.36, 0.0, 1.0);
            frame.pitch = 220 - 18 * along;
            frame.formants[0] = 520 - 90 * along, frame.formants[1] = 920 - 120 * along;
            frame.voicing = gate(t, 0.03, 0.40, 0.03, 0.06);
            frame.breath = 0.15 * gate(t, 0.02, 0.08, 0.01, 0.03);
        } else if (t < 0.52) { // the hum of the "n"
            frame.pitch = 180;
            frame.formants[0] = 260, frame.formants[1] = 1100, frame.formants[2] = 2500;
            frame.bandwidths[0] = 100, frame.bandwidths[1] = 400, frame.bandwidths[2] = 500;
            frame.voicing = 0.35 * gate(t, 0.43, 0.54, 0.02, 0.01);
        } else { // "o-o-o", falling an octave with a sad wobble
            const double along = std::clamp((t - 0.52) / 0.65, 0.0, 1.0);
            const double wobble = t > 0.7 ? 0.02 * std::sin(kTwoPi * 5.0 * (t - 0.7)) : 0;
            frame.pitch = (178 - 68 * along) * (1 + wobble);
            frame.formants[0] = 500 - 150 * along, frame.formants[1] = 900 - 200 * along;
            frame.voicing = std::max(0.35 * gate(t, 0.43, 0.54, 0.02, 0.01), gate(t, 0.5, 1.17, 0.03, 0.25));
        }
        return frame;
    };
    Signal out = renderVoice(1.25, frameAt, random);
    finish(out, -8, 0.005, 0.08); // a long held vowel: a lower peak matches the others' loudness
    return out;
}

Signal applause() {
    Random random(707);
    Signal out = silence(3.0);
    for (int clapper = 0; clapper < 32; ++clapper) {
        const double period = 1.0 / random.between(3.2, 5.0);
        const double centre = random.between(700, 2200);
        const double q = random.between(1.0, 2.5);
        const double loudness = random.between(0.3, 1.0);
        const double decay = random.between(0.004, 0.009);
        const double stop = random.between(1.9, 2.8);
        for (double t = random.between(0.01, 0.35); t < stop; t += period * random.between(0.88, 1.12)) {
            Signal clap;
            addNoiseBurst(clap, 0, loudness * random.between(0.7, 1.0), decay, random);
            Biquad(Biquad::Kind::BandPass, centre * random.between(0.9, 1.1), q).apply(clap);
            mixAt(out, clap, t);
        }
    }
    truncate(out, 3.0);
    // The clapping thins out and dies away towards the end.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= 1.0 - 0.6 * std::clamp((timeOf(i) - 2.2) / 0.8, 0.0, 1.0);
    // Rounds off the rare peaks where many claps coincide, so the crowd is as loud as the other
    // effects without going over their peak level.
    softLimit(out, 3.0);
    finish(out, -7, 0.005, 0.3);
    return out;
}

Signal laugh() {
    Random random(808);
    // "Ha-ha-ha-ha-ha-haaa": quick, high and mocking, winding down.
    std::vector<Syllable> syllables;
    for (int n = 0; n < 6; ++n) {
        const double pitch = 260 - 10 * n;
        syllables.push_back({0.02 + 0.15 * n, 0.04, 0.09, pitch, pitch * 0.9, 1.0 - 0.05 * n});
    }
    syllables.push_back({0.95, 0.05, 0.32, 210, 150, 0.8});
    VoiceFrame vowel; // the open "a"
    vowel.formants[0] = 800, vowel.formants[1] = 1250, vowel.formants[2] = 2600, vowel.formants[3] = 3500;
    vowel.bandwidths[0] = 90, vowel.bandwidths[1] = 110, vowel.bandwidths[2] = 140, vowel.bandwidths[3] = 200;
    const auto frameAt = [&](double t) { return laughFrame(t, syllables, vowel); };
    Signal out = renderVoice(1.45, frameAt, random);
    finish(out, -6, 0.005, 0.08);
    return out;
}

Signal fart() {
    Random random(909);
    Signal out = silence(0.95);
    Resonator body[2];
    double phase = 0, period = 1.0 / 95, pulseLevel = 1, wander = 0, lastFlow = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        phase += 1.0 / (period * kSampleRate);
        if (phase >= 1.0) { // a new flap: its own length and strength
            phase -= 1.0;
            wander = std::clamp(wander + random.between(-4, 4), -20.0, 20.0);
            const double pitch = (t < 0.1 ? 90 + 200 * t : 110 - 40 * std::clamp((t - 0.1) / 0.7, 0.0, 1.0)) + wander;
            period = random.between(0.9, 1.1) / pitch;
            pulseLevel = random.between(0.7, 1.0);
            if (t > 0.7 && random.uniform() < 0.35)
                pulseLevel = 0; // the sputtering end
            else if (t > 0.7)
                pulseLevel *= random.between(0.3, 0.8);
        }
        const double flow = phase < 0.35 ? 0.5 - 0.5 * std::cos(kTwoPi * phase / 0.35) : 0.0;
        const double flutter = 0.8 + 0.2 * std::sin(kTwoPi * 23 * t);
        double source = (flow - lastFlow) * 20.0 * pulseLevel * flutter;
        lastFlow = flow;
        source += 0.15 * flow * pulseLevel * random.bipolar();
        double sample = body[0].process(source, 220, 150);
        sample = body[1].process(sample, 700, 300);
        out[i] = sample * gate(t, 0.005, 0.95, 0.015, 0.1);
    }
    Biquad(Biquad::Kind::LowPass, 2500, 0.7).apply(out);
    finish(out, -7, 0.005, 0.06);
    return out;
}

Signal shakeDice() {
    Random random(1010);
    Signal out = silence(2.9);
    // The cup swings every 0.16 s; gently while it appears, then in earnest. Each swing throws the
    // five dice against the wall, and between swings they clatter against one another.
    for (int swing = 0; swing <= 16; ++swing) {
        const double t = 0.06 + 0.16 * swing;
        const double accent = (swing < 4 ? 0.55 : 1.0) * random.between(0.85, 1.0);
        cupKnock(out, t, 0.6 * accent, random);
        for (int die = 0; die < 5; ++die)
            diceClick(out, t + random.between(0.0, 0.03), accent * random.between(0.3, 1.0), random);
        for (int clatter = 0; clatter < 4; ++clatter)
            diceClick(out, t + random.between(0.035, 0.15), accent * random.between(0.1, 0.35), random);
    }
    // The dice settle in the held cup.
    diceClick(out, 2.70, 0.3, random);
    diceClick(out, 2.76, 0.2, random);
    diceClick(out, 2.80, 0.1, random);
    truncate(out, 2.9);
    finish(out, -6, 0.005, 0.05);
    return out;
}

Signal rollDice() {
    Random random(1111);
    Signal out = silence(0.75);
    // Five dice land on the table and tumble, each bounce weaker, until they slow down.
    for (int die = 0; die < 5; ++die) {
        double t = random.between(0.005, 0.045);
        double level = random.between(0.7, 1.0);
        tableKnock(out, t, level * 0.8, random);
        diceClick(out, t, level, random);
        double gap = random.between(0.05, 0.08);
        while (true) {
            t += gap;
            level *= random.between(0.6, 0.8);
            if (t > 0.6 || level < 0.08) break;
            tableKnock(out, t, level * 0.4, random);
            diceClick(out, t, level, random);
            gap *= random.between(0.85, 1.1);
        }
    }
    Signal rolling;
    addNoiseBurst(rolling, 0.005, 0.05, 0.25, random);
    Biquad(Biquad::Kind::BandPass, 1500, 0.7).apply(rolling);
    mixAt(out, rolling, 0);
    truncate(out, 0.75);
    finish(out, -6, 0.005, 0.08);
    return out;
}

Signal rollDiceEnd() {
    Random random(1212);
    Signal out = silence(0.32);
    // The last die drops flat, rocks once and lies still.
    diceClick(out, 0.006, 1.0, random);
    tableKnock(out, 0.006, 0.5, random);
    diceClick(out, 0.066, 0.55, random);
    tableKnock(out, 0.066, 0.25, random);
    tableKnock(out, 0.13, 0.3, random);
    diceClick(out, 0.13, 0.15, random);
    truncate(out, 0.32);
    finish(out, -6, 0.005, 0.05);
    return out;
}

// The recipe of each effect of the game's table; a new effect without one is a compiler warning.
Signal make(quintabble::SoundEffect effect) {
    using quintabble::SoundEffect;
    switch (effect) {
    case SoundEffect::Title: return title();
    case SoundEffect::DoorShut: return doorShut();
    case SoundEffect::Chimes: return chimes();
    case SoundEffect::StupidLaugh: return stupidLaugh();
    case SoundEffect::Tada: return tada();
    case SoundEffect::Help: return help();
    case SoundEffect::Applause: return applause();
    case SoundEffect::Laugh: return laugh();
    case SoundEffect::Fart: return fart();
    case SoundEffect::ShakeDice: return shakeDice();
    case SoundEffect::RollDice: return rollDice();
    case SoundEffect::RollDiceEnd: return rollDiceEnd();
    }
    return {};
}

} // namespace
} // namespace synth

int main(int argc, char** argv) {
    using quintabble::SoundEffect;
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const std::string_view file : quintabble::kSoundFiles)
            std::printf("%.*s\n", int(file.size()), file.data());
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR | --list\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    for (std::size_t i = 0; i < quintabble::kSoundEffects; ++i) {
        const auto effect = static_cast<SoundEffect>(i);
        const std::filesystem::path file = folder / (std::string(quintabble::soundFile(effect)) + ".wav");
        if (!synth::writeWave(file, synth::make(effect))) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
