#pragma once

#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/audio/OsvarinSDK_musInfo.h"

/// Starts the SDK.
class OsvarinSDK_CommonInit {
public:
    /// `isAddBuriedPointInfoModule` makes the developer panel reachable.
    static void Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo, bool isAddBuriedPointInfoModule);
    static void Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo, bool isLoadWhenInit,
                     bool isPlayOInit, bool isAddBuriedPointInfoModule);
    static void Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo, OsvarinSDK_CoinAniNodeType coinType,
                     bool isAddBuriedPointInfoModule);
    static void Init(const std::string& gameName, OsvarinSDK_SoundTable soundInfo, bool isLoadWhenInit,
                     bool isPlayOInit, OsvarinSDK_CoinAniNodeType coinType, bool isAddBuriedPointInfoModule);

    /// A later call only loads the wallet and the check-in record again.
    static void BaseInit(bool isAddBuriedPointInfoModule);
    static void InitAuditStatue();
    static void SetInitGold(float gold);
    static void SetInitGold(int gold);

    static bool isInitOver() { return bool(startedFacade); }

private:
    /// Goes with the rest of the SDK when the engine shuts down.
    static inline Ref<Object> startedFacade;
};
