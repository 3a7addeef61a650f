#pragma once

#include "data/Enums.h"
#include "engine/audio/AudioSource.h"

/// Plays all of the game's sound, on one music channel and three for effects, and keeps the player's two switches.
/// It lives for the whole run. A clip is the baked sound that has its name.
class SoundManager : public Component {
public:
    enum class Sources { Music, SFX, SFXPitched, SFXSecondary };

    static inline Ref<SoundManager> Instance;

    // However often it is asked for, a clip starts once in a frame.
    void PlaySfx(Enums::SoundClips clip, bool low = false);
    /// `match` plays it on the secondary channel.
    void PlayPitchedSfx(Enums::SoundClips clip, float pitch, bool match = false, float vol = 0.65f);

    // Each of these three cancels a song change or fade that is still running.
    /// Fades the present song out and the new one in, over `seconds` each.
    void PlayMusic(Enums::SoundClips music, float seconds = 0.75f);
    /// Over one second, fades out and stops, or starts the song again and fades in.
    void FadeMusic(bool out);
    void StopMusic();

    void SetMusicAvailability(bool state);
    void SetSfxAvailability(bool state);
    /// Applies the stored switches.
    void UpdateSoundStatus();

    float getRandomPitch() const { return Random::Range(pitchMin, pitchMax); }
    AudioSource& Source(Sources source) { return sources[ToInt(source)]; }

    float MusicVolume = 0.2f;
    float SfxVolume = 0.8f;
    float pitchMin = 0.95f;
    float pitchMax = 1.05f;
    bool IsMusicAvailable = true;
    bool IsSfxAvailable = true;

private:
    void Wake() override;
    void LateUpdate() override { clipStack.clear(); }

    void PlayOnce(Enums::SoundClips clip, Sources source, float pitch, float volume);
    void StartTransition(Sequence sequence);
    Sequence ChangeSong(float seconds);
    Sequence Fade(bool out);
    Sequence RampMusic(float from, float to, float seconds, float (*curve)(float));
    void StartSong();

    std::array<AudioSource, 4> sources;
    std::vector<Enums::SoundClips> clipStack;
    std::optional<Enums::SoundClips> song; ///< The last one asked for, even if its change was cut short.
    SequenceHandle transition;
};
