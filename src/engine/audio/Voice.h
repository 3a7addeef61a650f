#pragma once

#include "engine/audio/ClipDecoder.h"

#include <array>
#include <cstdint>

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

    ClipDecoder decoder;
    VoiceSettings settings;
    unsigned source = 0;
    std::array<unsigned, 4> buffers{};
};

} // namespace engine
