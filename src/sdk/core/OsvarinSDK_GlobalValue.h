#pragma once

#include "engine/Engine.h"

NAMED_ENUM(OsvarinSDK_CoinAniNodeType, Spread, ScalToRandomPos)

/// The names and switches that the whole SDK shares.
class OsvarinSDK_GlobalValue {
public:
    /// The folder of the game's SDK resources, and the prefix of its stored keys.
    static inline std::string GameName = "YouGameName";
    static inline std::string SdkForderName = "OsvarinSDK";
    static inline std::string bgMus = "bg";
    static inline OsvarinSDK_CoinAniNodeType CoinType = OsvarinSDK_CoinAniNodeType::Spread;
    static inline bool isAudit = true;
    static inline bool isOpenVedio = true;

    static inline const std::string MusicSwitch = "Key_BgMusic";
    static inline const std::string SoundSwitch = "Key_Sound";
    static inline const std::string VibrateSwitch = "Key_Vibrate";
    static inline const std::string AudioVolControl = "Key_AudioVol";
    static inline const std::string Key_Gold = "Key_Gold";

    static inline Signal<bool> GameTestModeEvent;
    static bool GameTestMode() { return gameTestMode; }
    static void SetGameTestMode(bool value) { GameTestModeEvent.Raise(gameTestMode = value); }

private:
    static inline bool gameTestMode = false;
};
