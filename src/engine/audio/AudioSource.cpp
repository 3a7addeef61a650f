/*
 * Keeps the state of one sound channel by game time, and passes changes on to the mixer if there
 * is one. The place in the clip is computed, not asked of the device: Played adds to position the
 * time since positionTime, multiplied by the pitch. A change to how that is counted must therefore
 * call NotePosition first.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kLowestPitch = 0.01f;

const AudioClip* Require(std::string_view name) {
    const AudioClip* clip = Audio::Find(name);
    if (!clip) Log::Missing("sound", name);
    return clip;
}

} // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::string_view name) {
    Halt(0);
    const AudioClip* found = name.empty() ? nullptr : Require(name);
    clip = found ? *found : AudioClip{std::string(name)};
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    SendSettings();
}

void AudioSource::SetPitch(float value) {
    // After 2 s at pitch 1, a change to pitch 2 must go on from 2 s; unsettled, Played would jump
    // to 4.
    NotePosition();
    pitch = std::max(value, kLowestPitch);
    SendSettings();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    SendSettings();
}

void AudioSource::SetLoop(bool value) {
    // A 3 s clip that has looped for 7 s is settled at 1 s. Otherwise, turning the loop off would
    // end it at once, as 7 is past its length.
    NotePosition();
    loop = value;
    SendSettings();
}

void AudioSource::Play() {
    if (clip.seconds <= 0) return;
    // The flag stays set when a clip runs out, so this rewinds a finished clip as well as a
    // playing one. After Pause it is clear, and the position is kept.
    if (running) Halt(0);
    running = true;
    positionTime = Audio::Now();
    Sound(clip, false);
}

void AudioSource::Pause() {
    Halt(Time());
}

void AudioSource::Stop() {
    Halt(0);
    if (const auto output = mixer.lock()) output->Stop(id, true);
}

bool AudioSource::IsPlaying() const {
    return running && (loop || Played() < clip.seconds);
}

float AudioSource::Time() const {
    if (!running) return position;
    return IsPlaying() ? float(std::fmod(Played(), clip.seconds)) : 0;
}

void AudioSource::SetTime(float seconds) {
    // Asked before Halt, which clears the flag that IsPlaying reads.
    const bool wasPlaying = IsPlaying();
    Halt(std::clamp(seconds, 0.0f, clip.seconds));
    if (wasPlaying) Play();
}

void AudioSource::PlayOneShot(std::string_view name) {
    if (const AudioClip* found = Require(name)) Sound(*found, true);
}

double AudioSource::Played() const {
    return position + (Audio::Now() - positionTime) * pitch;
}

void AudioSource::Halt(float at) {
    running = false;
    position = at;
    if (const auto output = mixer.lock()) output->Stop(id, false);
}

/// Settles the time played so far, before a change to how it is counted.
void AudioSource::NotePosition() {
    // Time comes before the flag changes: for a clip that has run out it gives 0 only while
    // running is still set.
    const float reached = Time();
    running = IsPlaying();
    position = reached;
    positionTime = Audio::Now();
}

void AudioSource::Sound(const AudioClip& what, bool oneShot) {
    mixer = Audio::Output();
    if (const auto output = mixer.lock())
        output->Start(id, oneShot, what, oneShot ? 0 : position, {volume, pitch, mute, loop && !oneShot});
}

void AudioSource::SendSettings() const {
    if (const auto output = mixer.lock()) output->Adjust(id, {volume, pitch, mute, loop});
}

} // namespace engine
