#pragma once

#include "data/SoundManager.h"

// The short way to play an effect. Silent where there is no sound service, as in tests of a single screen.

inline void PlaySfx(Enums::SoundClips clip, bool low = false) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySfx(clip, low);
}

/// At a pitch drawn anew each time, so that a sound heard often does not tire.
inline void PlayVariedSfx(Enums::SoundClips clip, float lowest = 0.95f, float highest = 1.2f, float volume = 0.65f) {
    const float pitch = Random::Range(lowest, highest);
    if (SoundManager::Instance) SoundManager::Instance->PlayPitchedSfx(clip, pitch, false, volume);
}
