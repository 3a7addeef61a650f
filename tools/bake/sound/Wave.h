#pragma once

#include "bake/Support.h"

namespace bake {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

/// Stereo sound in memory.
struct Wave {
    std::vector<float> samples; ///< Left and right in turn; full scale is 1.

    static Wave Read(const fs::path& file);
    /// 16-bit FLAC for a name that ends in .flac, otherwise floating-point WAV.
    void Write(const fs::path& file) const;

    size_t Frames() const { return samples.size() / kChannels; }
    double Seconds() const { return double(Frames()) / kSampleRate; }
    float Peak() const;
    /// The peak of the wave that the samples stand for, which can lie between two of them.
    double TruePeak() const;
    /// In LUFS, over the whole sound.
    double Loudness() const;
    /// In LUFS, of the loudest fifth of a second: about what the ear makes of a short sound.
    double LoudestMoment() const;

    void Amplify(double decibels);
    /// Cuts the sound to `seconds` and lets whatever rang on after that ring over its beginning.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end, fading into the cut.
    void TrimTail();
};

/// The length of a sound file, without decoding it.
double SecondsOf(const fs::path& file);

double GainOf(double decibels);

} // namespace bake
