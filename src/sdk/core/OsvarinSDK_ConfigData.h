#pragma once

#include <functional>
#include <string>

/// The identifiers and the layout of this build.
struct OsvarinSDK_ConfigData {
    static inline std::string getOnlineDataId = "qgame_5e1c07a94b3d62f8c0a7d219";
    static inline std::string companyName = "Osvarin";
    static inline std::string openid_uuid;
    /// 0 or 3: from 16 years; 2: from 12; 100 or -1: no rating shown; any other: from 8.
    static inline int osvarin_AgeAppropriate = -1;
    static inline bool isVertical = true;
    static inline int osvarin_iosGameVersion = 1;

    // For the editions on other platforms.
    static inline std::string miniGameAppId;
    static inline std::string miniGameBannerUnitId;
    static inline std::string miniGameInterstitialUnitId;
    static inline std::string miniGameVideoUnitId;
    static inline std::string miniGameOfferId;
    static inline std::string appStoreId;
    static inline int miniGameVersion = 1;
    static inline bool isFitHeight = true;
    static inline std::string homeSceneName;
    static inline std::function<void()> homeCallback;
};
