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

    static bool GameTestMode() { return gameTestMode; }
    /// Tells the listeners, also when nothing changes.
    static void SetGameTestMode(bool value);
    /// An owner listens once, however often it asks, and no longer than it lives.
    static void GameTestModeAddEvent(Object* owner, std::function<void(bool)> callback);
    static void GameTestModeRemoveEvent(const Object* owner);

private:
    struct TestModeListener {
        Ref<Object> owner;
        std::function<void(bool)> callback;
    };

    static inline std::vector<TestModeListener> GameTestModeEvent;
    static inline bool gameTestMode = false;
};
