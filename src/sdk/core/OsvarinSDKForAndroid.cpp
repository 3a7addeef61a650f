/*
 * Fills the base's settings from the native side at start-up, and turns payments, videos and
 * advert requests into calls of the bridge.
 */
#include "sdk/core/OsvarinSDKForAndroid.h"

#include "sdk/core/OsvarinSDK_ConfigData.h"

void OsvarinSDKForAndroid::Init() {
    constexpr int kTrackingOn = 100;
    // If the native side cannot answer, this becomes -1 and not the base's default of 2.
    isProtocol = isOpen("isProtocol");
    OsvarinSDK_ConfigData::osvarin_AgeAppropriate = isOpen("AgeAppropriate");
    // Exactly 100 turns tracking on; the fallback of -1 leaves both flags false.
    Leveltrack = haveTrack = isOpen("trackNum") == kTrackingOn;
    isVerified = getBoolValue("isVerified", false);
    isbn = GetIsbnTest();
}

void OsvarinSDKForAndroid::CallPay(int payActionID, std::function<bool()> success, std::function<void()> fail) {
    Log::Warning("支付平台：" + getPlatformString());
    Bridge::CallPay(payActionID, std::move(success), std::move(fail));
}

void OsvarinSDKForAndroid::showRewardVideo(std::function<void()> success, std::function<void()> fail) {
    Bridge::callRewardedVideo(Bridge::ACTION_AD_WATCH, std::make_unique<WatchingVedio>(success, fail), true);
}

void OsvarinSDKForAndroid::showSpotByPause() {
    OsvarinSDKBase::showSpotByPause();
    Bridge::showPauseAd(true, kAdvertTop);
}

void OsvarinSDKForAndroid::showSpotOther() {
    OsvarinSDKBase::showSpotOther();
    Bridge::showSpotOther();
}
