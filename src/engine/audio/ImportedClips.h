#pragma once

#include "engine/audio/Audio.h"

namespace engine {

/// Sounds that were not baked, such as downloaded ones. They last for the run, and `Audio::Find` knows them.
class ImportedClips {
public:
    enum class Format { Any, Wave, Aiff, Ogg, Mpeg };

    /// Gives the sound a name of its own. Null unless the bytes are a mono or stereo file of that format.
    static const AudioClip* Import(std::string_view bytes, Format format);
    static const AudioClip* Find(std::string_view name);
};

} // namespace engine
