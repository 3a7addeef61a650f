#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

/// A baked sound.
struct AudioClip {
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
};

/// The game's sound as a whole: the clips, the time by which they play, and the device if there is one.
class Audio {
public:
    /// Reads the list of clips under `bakedDir`. The device opens in the background; the game runs the same without.
    static void Open(const std::filesystem::path& bakedDir, bool useDevice);
    static void Close();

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
