#pragma once

#include "engine/core/BakedFile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Mixer;

/// A baked sound.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
    /// Its record, by which it is proven before it is heard; none for a clip that was not baked.
    std::optional<BakedFile> baked;
};

/// The game's sound as a whole: the clips, the time by which they play, and the device if there is one.
class Audio {
public:
    /// Reads the list of clips under `bakedDir`. The device opens in the background; the game runs the same without.
    static void Open(const std::filesystem::path& bakedDir, bool useDevice);
    static void Close();
    /// Throws, naming the file, unless the list under `bakedDir` names each of `names`, and each clip it names is as
    /// it was baked: a stereo sound file of the length that the list gives, which decodes to its end.
    static void Verify(const std::filesystem::path& bakedDir, const std::vector<std::string>& names);

    /// Lets game time pass for all sources. Called once a frame.
    static void Step(float seconds);
    /// Holds all sound while the application is paused.
    static void Suspend();
    static void Resume();

    /// Null if there is no such clip. Valid until `Close`.
    static const AudioClip* Find(std::string_view name);

private:
    friend class AudioSource;

    static double Now();
    /// Null without a device.
    static std::shared_ptr<Mixer> Output();
};

} // namespace engine
