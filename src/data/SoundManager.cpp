/*
 * Plays effects as one-shots and runs the music through sequences that change its volume frame by
 * frame. Every effect passes through PlayOnce, which drops repeats within a frame. Song changes
 * and fades share one transition handle, so that a single sequence at a time drives the music
 * channel. The player's switches are stored first and then applied by UpdateSoundStatus, which
 * mutes channels instead of stopping them.
 */
#include "data/SoundManager.h"

#include "data/EaseMath.h"
#include "profile/BoolPrefs.h"

using Enums::SoundClips;

REGISTER_COMPONENT(SoundManager);

namespace {

constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kSfxKey = "sfx";
constexpr float kFadeSeconds = 1;
/// A song change fades out from here, whatever the volume was.
constexpr float kOutgoingVolume = 0.25f;

float SlowStart(float t) {
    return EaseMath::Easing::EaseIn(t, EaseMath::EasingType::Cubic);
}

float SlowEnd(float t) {
    return EaseMath::Easing::EaseOut(t, EaseMath::EasingType::Cubic);
}

} // namespace

void SoundManager::Wake() {
    // A second instance removes itself and leaves the first, with its music, in place.
    if (Instance) return Destroy();
    Instance = this;
    Scenes::MakePersistent(this);
    Source(Sources::Music).SetLoop(true);
    UpdateSoundStatus();
}

void SoundManager::PlaySfx(SoundClips clip, bool low) {
    PlayOnce(clip, low ? Sources::SFXSecondary : Sources::SFX, 1, low ? 0.45f : 0.75f);
}

void SoundManager::PlayPitchedSfx(SoundClips clip, float pitch, bool match, float vol) {
    PlayOnce(clip, match ? Sources::SFXSecondary : Sources::SFXPitched, pitch, vol);
}

void SoundManager::PlayOnce(SoundClips clip, Sources source, float pitch, float volume) {
    // LateUpdate empties the list, so a clip can start again in the next frame. A repeat is
    // dropped even if it asks for another channel, pitch or volume.
    if (!IsSfxAvailable || std::ranges::count(clipStack, clip) > 0) return;
    clipStack.push_back(clip);
    // Set for every clip, since the secondary channel serves both plain and pitched effects and
    // would otherwise keep the last pitch.
    Source(source).SetPitch(pitch);
    Source(source).SetVolume(volume);
    Source(source).PlayOneShot(ToString(clip));
}

void SoundManager::PlayMusic(SoundClips music, float seconds) {
    // Set before the sequence starts, because StartSong reads it.
    song = music;
    StartTransition(ChangeSong(seconds));
}

void SoundManager::FadeMusic(bool out) {
    StartTransition(Fade(out));
}

void SoundManager::StopMusic() {
    // Comes first, as a song change still running would go on to start its song after the stop.
    transition.Stop();
    Source(Sources::Music).Stop();
}

void SoundManager::StartTransition(Sequence sequence) {
    transition.Stop();
    transition = Run(std::move(sequence));
}

Sequence SoundManager::ChangeSong(float seconds) {
    // With nothing playing there is nothing to fade out, and the new song starts at once.
    if (Source(Sources::Music).IsPlaying()) co_await RampMusic(kOutgoingVolume, 0, seconds, SlowStart);
    StartSong();
    co_await RampMusic(0, MusicVolume, seconds, SlowStart);
}

Sequence SoundManager::Fade(bool out) {
    if (!out) StartSong();
    // Starts from the present volume, so a fade that cuts another short does not jump.
    co_await RampMusic(Source(Sources::Music).Volume(), out ? 0 : MusicVolume, kFadeSeconds, SlowEnd);
    if (out) Source(Sources::Music).Stop();
}

Sequence SoundManager::RampMusic(float from, float to, float seconds, float (*curve)(float)) {
    const std::int64_t frames = Time::FramesIn(seconds);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // Over four frames the curve is asked for 0, 0.25, 0.5 and 0.75; the line after the loop
        // supplies the exact end. With no frames the volume goes straight to `to`.
        Source(Sources::Music).SetVolume(Lerp(from, to, curve(static_cast<float>(frame) / frames)));
        co_await NextFrame();
    }
    Source(Sources::Music).SetVolume(to);
}

void SoundManager::StartSong() {
    if (!song) return;
    Source(Sources::Music).SetClip(ToString(*song));
    Source(Sources::Music).Play();
}

void SoundManager::SetMusicAvailability(bool state) {
    BoolPrefs::SetBool(kMusicKey, state);
    UpdateSoundStatus();
}

void SoundManager::SetSfxAvailability(bool state) {
    BoolPrefs::SetBool(kSfxKey, state);
    UpdateSoundStatus();
}

void SoundManager::UpdateSoundStatus() {
    IsMusicAvailable = BoolPrefs::GetBool(kMusicKey, true);
    IsSfxAvailable = BoolPrefs::GetBool(kSfxKey, true);
    // A ramp still running overwrites this at its next frame.
    Source(Sources::Music).SetVolume(MusicVolume);
    Source(Sources::Music).SetMute(!IsMusicAvailable);
    for (Sources source : {Sources::SFX, Sources::SFXPitched}) {
        Source(source).SetVolume(SfxVolume);
        Source(source).SetMute(!IsSfxAvailable);
    }
}
