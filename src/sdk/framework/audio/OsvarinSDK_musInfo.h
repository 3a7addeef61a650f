#pragma once

#include "engine/Engine.h"

namespace engine {
struct AudioClip;
}

/// One entry of the sound table that a game hands to the SDK.
struct OsvarinSDK_musInfo {
    OsvarinSDK_musInfo() = default;
    OsvarinSDK_musInfo(float vol, bool isLoop, bool isMus, float intervalTime, const AudioClip* clip = nullptr,
                       std::string ABName = "", bool isAsyn = false, std::string dir = "")
        : vol(vol), isLoop(isLoop), isMus(isMus), clip(clip), intervalTime(intervalTime), ABName(std::move(ABName)),
          isAsyn(isAsyn), dirName(std::move(dir)) {}
    OsvarinSDK_musInfo(bool isMus, bool isLoop, std::string dir = "")
        : isLoop(isLoop), isMus(isMus), dirName(std::move(dir)) {}
    /// One of the background tracks that take turns.
    OsvarinSDK_musInfo(float vol, std::string ABName, bool isAsyn)
        : vol(vol), isMus(true), isBgTakeTurns(true), ABName(std::move(ABName)), isAsyn(isAsyn) {}

    float vol = 1;
    bool isLoop = false;
    /// Obeys the music switch rather than the sound switch.
    bool isMus = false;
    /// Null unless it was given or preloaded.
    const AudioClip* clip = nullptr;
    /// Where it was last paused.
    float curPlayTime = 0;
    /// The least time between two starts.
    float intervalTime = 0;
    bool isBgTakeTurns = false;
    /// Empty for a clip that is in no bundle.
    std::string ABName;
    bool isAsyn = false;
    /// The folder that holds its "audio" folder; empty for the game's.
    std::string dirName;
};

/// By the clips' names.
using OsvarinSDK_SoundTable = OrderedMap<std::string, OsvarinSDK_musInfo>;
