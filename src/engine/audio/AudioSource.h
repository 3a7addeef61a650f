#pragma once

#include "engine/audio/Audio.h"

#include <cstdint>

namespace engine {

/// A channel that plays one clip of its own and any number of one-shots over it. It falls silent when destroyed.
/// What it reports follows game time, not the device.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// The clip's name; empty if there is none.
    const std::string& Clip() const { return clip.name; }
    /// Stops the clip that was playing. An unknown name is logged as missing, and plays as a clip of no length.
    void SetClip(std::string_view name);

    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The speed of play: 2 is an octave up.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    /// Also silences the one-shots. A muted clip plays on unheard.
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// Goes on from a pause or from where `SetTime` put it; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    /// Rewinds the clip and ends the one-shots.
    void Stop();
    /// Whether the source's own clip is playing.
    bool IsPlaying() const;

    /// The position in the clip, in seconds.
    float Time() const;
    void SetTime(float seconds);

    /// Plays a clip over whatever else is playing. It keeps the pitch and volume that the source has now.
    void PlayOneShot(std::string_view name);

private:
    double Played() const;
    void Halt(float at);
    void NotePosition();
    void Sound(const AudioClip& what, bool oneShot);
    void SendSettings() const;

    static inline std::uint64_t lastId = 0;

    const std::uint64_t id = ++lastId;
    std::weak_ptr<Mixer> mixer; ///< Weak, since a source may outlive the device.
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool running = false;
    float position = 0; ///< Where the clip was at `positionTime`.
    double positionTime = 0;
};

} // namespace engine
