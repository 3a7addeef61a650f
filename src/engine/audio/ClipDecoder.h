#pragma once

#include "engine/core/BakedFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sf_private_tag;

namespace engine {

struct AudioClip;

/// A clip's stereo sound, decoded block by block: a clip of the bake from its proven bytes, so that what is heard is
/// what was proven, and any other from its file.
class ClipDecoder {
public:
    static constexpr int kChannels = 2;

    /// Throws a BakedFileError if a clip of the bake is not as it was baked or cannot be decoded, and a runtime_error
    /// if another cannot be read as a stereo sound file.
    explicit ClipDecoder(const AudioClip& clip);
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    int SampleRate() const { return sampleRate; }
    /// The clip's length, as its file gives it.
    std::int64_t Frames() const { return frames; }

    /// Up to `count` frames into `into`, and fewer only at the clip's end. Where a clip of the bake cannot be decoded,
    /// or its sound ends before the length that it gives, throws a BakedFileError.
    std::int64_t Read(float* into, std::int64_t count);
    /// Decodes the rest of the clip, throwing as `Read` does.
    void ReadToEnd();
    /// Goes to a frame, and gives it, or a negative number if it cannot; a clip of the bake then throws a
    /// BakedFileError.
    std::int64_t Seek(std::int64_t frame);

private:
    BakedFileError Undecodable(std::string_view problem) const;
    static ClipDecoder& Of(void* decoder) { return *static_cast<ClipDecoder*>(decoder); }

    /// Of a clip of the bake; empty for another.
    std::filesystem::path path;
    /// The whole of a clip of the bake, proven.
    std::string bytes;
    std::int64_t position = 0;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int sampleRate = 0;
    std::int64_t frames = 0;
    /// From the start of the clip.
    std::int64_t framesRead = 0;
};

} // namespace engine
