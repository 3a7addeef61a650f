#pragma once

#include "engine/core/BakedFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sf_private_tag;

namespace engine {

struct AudioClip;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
};

/// One sound file on its way to the device, decoded a moment ahead of what is heard. Lives on the mixer's thread.
class Voice {
public:
    /// Throws if the file cannot be read; a BakedFileError if a clip of the bake is not as it was baked or cannot be
    /// decoded, and then nothing of it is heard.
    Voice(const AudioClip& clip, float startSeconds, const VoiceSettings& settings);
    ~Voice();

    const VoiceSettings& Settings() const { return settings; }
    void Apply(const VoiceSettings& changed);

    /// Tops up the device's queue. False once all has been heard. Throws a BakedFileError where a baked clip cannot be
    /// decoded, and then nothing more of it is heard.
    bool Feed();

private:
    void Queue(unsigned buffer);
    /// Frames of the clip into `into`, and fewer only at its end.
    std::int64_t Read(float* into, std::int64_t count);
    BakedFileError Undecodable(std::string_view problem) const;

    /// Of a baked clip; empty for another.
    std::filesystem::path path;

    /// The whole of a baked clip, proven, which is decoded from here rather than from its file.
    std::string bytes;
    std::int64_t position = 0;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int sampleRate = 0;
    std::int64_t frames = 0;
    /// From the start of the clip.
    std::int64_t framesRead = 0;
    VoiceSettings settings;
    unsigned source = 0;
    std::array<unsigned, 4> buffers{};
};

} // namespace engine
