/*
 * Builds a sound effect by adding up layers, each a tone or a band of noise. ReadLayer checks one
 * element and turns it into a Layer; MixLayer computes its notes sample by sample and adds them to
 * the shared wave. Pitch and envelope are worked out afresh for each sample, while the oscillator
 * and the noise filters carry state from one to the next. Nothing is limited here, so overlapping
 * notes can pass full scale.
 */
#include "bake/sound/Synthesis.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestFrequency = 14000;

// `ratio` is a multiple of the note's frequency. A damping of 3 leaves exp(-3), about 5 per cent,
// at the note's end, on top of the envelope.
struct Overtone {
    double ratio;
    double gain;
    double damping; ///< How much sooner than the note it dies away.
};

using Timbre = std::vector<Overtone>;

const std::map<std::string, Timbre> kTimbres = {
    {"sine", {{1, 1, 0}}},
    {"flute", {{1, 1, 0}, {2, 0.2, 0}, {3, 0.1, 1}}},
    {"reed", {{1, 1, 0}, {3, 0.35, 0.5}, {5, 0.16, 1}, {7, 0.07, 2}}},
    {"brass", {{1, 0.8, 0}, {2, 0.55, 0}, {3, 0.38, 0.5}, {4, 0.24, 1}, {5, 0.14, 2}, {6, 0.08, 3}}},
    {"pluck", {{1, 1, 0}, {2, 0.55, 3}, {3, 0.3, 6}, {4, 0.18, 10}, {5, 0.1, 14}}},
    {"wood", {{1, 1, 0}, {3.93, 0.3, 12}, {9.2, 0.08, 30}}},
    {"drum", {{1, 1, 0}, {1.59, 0.45, 4}, {2.3, 0.3, 8}, {3.6, 0.15, 14}}},
    {"bell", {{1, 1, 0}, {2, 0.35, 2}, {3.01, 0.16, 4}, {4.17, 0.1, 8}}},
    {"glass", {{1, 0.7, 0}, {1.005, 0.35, 0}, {3, 0.12, 4}}},
    {"metal", {{1, 1, 0}, {1.47, 0.3, 2}, {2.76, 0.3, 5}, {5.4, 0.1, 10}}},
};

/// One <tone> or <noise>: a note for each of its pitches. Times are in seconds.
struct Layer {
    const Timbre* timbre = nullptr; ///< Null for noise.
    std::vector<double> pitches;
    double at = 0, every = 0, length = 0.1, attack = 0.003, hold = 0;
    double glide = 0, vibrato = 0; ///< Semitones.
    double tremolo = 0, rate = 8;
    double focus = 1.5;
    double gain = 0, swell = 0; ///< Decibels; `swell` is added for each further note.
};

/// Hertz, or a note such as C5, F#4 or Bb3.
double Frequency(std::string_view pitch) {
    // The index of a letter is its distance from C in semitones: D is 2, F is 5 and A is 9, so A4
    // is 4 * 12 + 9 = 57.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr int kA4 = 57;
    if (pitch[0] < 'A' || pitch[0] > 'G' || pitch.size() < 2) return Numbers(pitch, 1)[0];
    const int accidental = (pitch[1] == '#') - (pitch[1] == 'b');
    const double octave = Numbers(pitch.substr(accidental ? 2 : 1), 1)[0];
    // Example: Bb3 is 36 + 11 - 1 - 57 = -11 semitones from A4, so 440 * 2^(-11/12), about 233 Hz.
    return 440 * std::exp2((octave * 12 + double(kScale.find(pitch[0])) + accidental - kA4) / 12);
}

Layer ReadLayer(pugi::xml_node element) {
    static const std::map<std::string, double Layer::*> kNumbers = {
        {"at", &Layer::at},     {"every", &Layer::every}, {"length", &Layer::length},   {"attack", &Layer::attack},
        {"hold", &Layer::hold}, {"glide", &Layer::glide}, {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo},
        {"rate", &Layer::rate}, {"focus", &Layer::focus}, {"gain", &Layer::gain},       {"swell", &Layer::swell}};
    const std::string tag = element.name();
    if (tag != "tone" && tag != "noise") throw std::runtime_error(fmt::format("<{}> is not a layer", tag));

    // For noise the timbre stays null, which also sends a timbre attribute to the error below.
    Layer layer{.timbre = tag == "tone" ? &kTimbres.at("sine") : nullptr};
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name(), value = attribute.value();
        if (kNumbers.contains(name))
            layer.*kNumbers.at(name) = Numbers(value, 1)[0];
        else if (name == "timbre" && layer.timbre && kTimbres.contains(value))
            layer.timbre = &kTimbres.at(value);
        else if (name == "pitch")
            std::ranges::transform(Words(value), std::back_inserter(layer.pitches), Frequency);
        else
            throw std::runtime_error(fmt::format("<{}> cannot have {}=\"{}\"", tag, name, value));
    }
    if (layer.pitches.empty()) throw std::runtime_error("a layer has no pitch");
    // An attack and hold shorter than the length keep the divisor in Envelope above zero.
    if (std::min({layer.at, layer.every, layer.attack, layer.hold}) < 0 || layer.attack + layer.hold >= layer.length)
        throw std::runtime_error("a layer's times must be positive, and its attack and hold shorter than its length");
    return layer;
}

/// Rises smoothly, holds, then dies away to exactly nothing.
double Envelope(const Layer& layer, double time) {
    const double wobble = 1 - layer.tremolo * (0.5 - 0.5 * std::cos(kTurn * layer.rate * time));
    if (time < layer.attack) return wobble * (0.5 - 0.5 * std::cos(std::numbers::pi * time / layer.attack));
    const double decayStart = layer.attack + layer.hold;
    const double decayed = std::max(0.0, (time - decayStart) / (layer.length - decayStart));
    // The exponential alone would stop at 5 per cent and click; the linear factor takes it to
    // zero. Halfway through the decay the level is 0.22 * 0.5, about 0.11.
    return wobble * std::exp(-3 * decayed) * (1 - decayed);
}

// Adds up phase step by step instead of computing it from the time, so that a glide or vibrato
// bends the pitch without a jump. The phase is not wrapped at a full turn, because overtones with
// ratios such as 1.59 would jump there.
class Oscillator {
public:
    double Next(const Timbre& timbre, double frequency, double progress) {
        double sample = 0;
        for (const auto& [ratio, gain, damping] : timbre)
            if (frequency * ratio < kHighestFrequency)
                sample += gain * std::exp(-damping * progress) * std::sin(phase * ratio);
        phase += kTurn * frequency / kSampleRate;
        return sample;
    }

private:
    double phase = 0;
};

/// White noise through two band-pass filters, about as strong as a tone whatever the band. The same in every bake.
class NoiseBand {
public:
    double Next(double frequency, double focus) {
        frequency = std::min(frequency, kHighestFrequency);
        // The tangent puts the digital filter's centre on the wanted frequency. The cap above
        // keeps it short of half the sample rate, where the tangent has no bound.
        const double tuning = std::tan(std::numbers::pi * frequency / kSampleRate);
        double sample = 2.0 * random() / std::minstd_rand::max() - 1;
        for (auto& [band, low] : stages) {
            const double passed = (band + tuning * (sample - low)) / (1 + tuning * (tuning + 1 / focus));
            band = 2 * passed - band;
            low += 2 * tuning * passed;
            // Dividing by focus gives the centre of the band a gain of one; the result then feeds
            // the second stage.
            sample = passed / focus;
        }
        // A narrower or lower band lets less noise through, and this makes up for it: four times
        // the focus doubles the factor.
        return sample * 0.6 * std::sqrt(kSampleRate * focus / frequency);
    }

private:
    std::minstd_rand random;
    std::pair<double, double> stages[2];
};

void MixLayer(const Layer& layer, Wave& wave) {
    // Shared by the layer's notes, so that each goes on with fresh noise rather than repeating the
    // first.
    NoiseBand noise;
    const auto frames = size_t(layer.length * kSampleRate);
    for (size_t note = 0; note < layer.pitches.size(); ++note) {
        const auto start = size_t((layer.at + note * layer.every) * kSampleRate);
        const double gain = GainOf(layer.gain + note * layer.swell);
        wave.samples.resize(std::max(wave.samples.size(), (start + frames) * kChannels));
        Oscillator oscillator;
        for (size_t frame = 0; frame < frames; ++frame) {
            const double time = double(frame) / kSampleRate, progress = time / layer.length;
            // In semitones: a glide of 12 rises evenly to an octave above by the end of the note.
            const double bend = layer.glide * progress + layer.vibrato * std::sin(kTurn * layer.rate * time);
            const double frequency = layer.pitches[note] * std::exp2(bend / 12);
            const double sample =
                layer.timbre ? oscillator.Next(*layer.timbre, frequency, progress) : noise.Next(frequency, layer.focus);
            const auto shaped = float(sample * gain * Envelope(layer, time));
            for (int channel = 0; channel < kChannels; ++channel)
                wave.samples[(start + frame) * kChannels + channel] += shaped;
        }
    }
}

} // namespace

Wave Synthesise(pugi::xml_node effect) {
    Wave wave;
    // An effect without layers gives an empty wave, which AddRoom refuses as silent.
    for (pugi::xml_node element : effect.children()) MixLayer(ReadLayer(element), wave);
    return wave;
}

} // namespace bake
