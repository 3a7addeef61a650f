/*
 * Holds the arithmetic on stereo samples, the reading and writing of sound files through
 * libsndfile, and the loudness measurements through libebur128. File and meter handles are
 * released by their unique_ptr owners, also when an error is thrown. A wave is expected to hold
 * whole frames, and the methods that change its length keep it so.
 */
#include "bake/sound/Wave.h"

#include <ebur128.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bake {

namespace {

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;
using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

SoundFile Open(const fs::path& path, int mode, SF_INFO& info) {
    SoundFile file(sf_open(path.c_str(), mode, &info), sf_close);
    if (!file) throw SourceError(path, "cannot be opened as a sound");
    return file;
}

Meter NewMeter(int mode) {
    return {ebur128_init(kChannels, kSampleRate, mode), [](ebur128_state* meter) { ebur128_destroy(&meter); }};
}

} // namespace

double GainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double SecondsOf(const fs::path& file) {
    SF_INFO info{};
    Open(file, SFM_READ, info);
    return double(info.frames) / info.samplerate;
}

Wave Wave::Read(const fs::path& file) {
    SF_INFO info{};
    const SoundFile sound = Open(file, SFM_READ, info);
    Wave wave{std::vector<float>(info.frames * kChannels)};
    // The buffer is sized for two channels, so the channel count must be checked before anything
    // is read into it.
    if (info.channels != kChannels || sf_readf_float(sound.get(), wave.samples.data(), info.frames) != info.frames)
        throw SourceError(file, "cannot be read as stereo sound");
    return wave;
}

void Wave::Write(const fs::path& file) const {
    const int format =
        file.extension() == ".flac" ? SF_FORMAT_FLAC | SF_FORMAT_PCM_16 : SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SF_INFO info{.samplerate = kSampleRate, .channels = kChannels, .format = format};
    // The temporary handle is closed at the end of this condition, so Studio::Encode reads the
    // file back only after that.
    if (sf_write_float(Open(file, SFM_WRITE, info).get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        throw SourceError(file, "cannot be written");
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Wave::TruePeak() const {
    const Meter meter = NewMeter(EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(meter.get(), samples.data(), Frames());
    double peak = 0;
    for (unsigned channel = 0; channel < kChannels; ++channel) {
        double ofChannel = 0;
        ebur128_true_peak(meter.get(), channel, &ofChannel);
        peak = std::max(peak, ofChannel);
    }
    return peak;
}

double Wave::Loudness() const {
    const Meter meter = NewMeter(EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), samples.data(), Frames());
    double loudness = -HUGE_VAL;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

double Wave::LoudestMoment() const {
    constexpr unsigned long kWindowMilliseconds = 200;
    // This is 882 frames or 20 ms, so successive windows of 200 ms overlap by 180 ms and a short
    // burst is not split between two.
    constexpr size_t kStride = kSampleRate / 50;
    const Meter meter = NewMeter(EBUR128_MODE_M);
    double loudest = -HUGE_VAL;
    for (size_t frame = 0; frame < Frames(); frame += kStride) {
        ebur128_add_frames_float(meter.get(), &samples[frame * kChannels], std::min(kStride, Frames() - frame));
        double loudness = -HUGE_VAL;
        ebur128_loudness_window(meter.get(), kWindowMilliseconds, &loudness);
        loudest = std::max(loudest, loudness);
    }
    return loudest;
}

void Wave::Amplify(double decibels) {
    const auto gain = float(GainOf(decibels));
    for (float& sample : samples) sample *= gain;
}

void Wave::FoldIntoLoop(double seconds) {
    // Rounds to frames before multiplying by the channels, so the remainder below keeps left on
    // left and right on right. In a loop of 10 s, what sounds at 10.5 s is added at 0.5 s.
    const size_t length = std::lround(seconds * kSampleRate) * kChannels;
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::TrimTail() {
    constexpr double kInaudible = -52;
    const double threshold = Peak() * GainOf(kInaudible);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > threshold; });
    // Rounds down to whole frames: 7 samples become 6. A silent wave has no sample above its
    // threshold of zero and ends up empty.
    samples.resize((samples.rend() - last) / kChannels * kChannels);

    // The last eighth fades linearly, and the final sample is multiplied by zero. Below 8 samples
    // there is no fade.
    const size_t fade = samples.size() / 8;
    for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
}

} // namespace bake
