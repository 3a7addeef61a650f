/*
 * Forwards the facade's virtual calls to the static functions of the bridge. Settings are asked of
 * the native side at the time of the call, each with a fallback for when it cannot answer, while
 * Init copies some of them into the base's fields. Level and event tracking goes to the native
 * side as well, so the base's own tracking is not reached through these overrides.
 */
#pragma once

#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"

/// The platform object that has a native side, and leaves everything to it.
class OsvarinSDKForAndroid : public OsvarinSDKBase {
    using Bridge = OsvarinSDK_AndroidUtil;

public:
    void Init() override;
    // An empty channel gives false without asking for isAudit. With a channel, a failed read of
    // isAudit counts as true.
    bool isShenhe() override { return !getPlatformString().empty() && getBoolValue("isAudit", true); }
    std::string platform() override { return "2"; }
    std::string getPlatformString() override { return GetStringValue("channel"); }
    std::string GetIsbnTest() override { return GetStringValue("isbn"); }

    int isOpen(const std::string& key) override { return Bridge::isOpenInt(key); }
    bool getBoolValue(const std::string& key, bool flag) override { return Bridge::getBoolValue(key, flag); }
    std::string GetStringValue(const std::string& key) override { return Bridge::GetStringValue(key); }
    std::string getHeader() override { return Bridge::getHeader(); }

    // Zero means open, so a failed read leaves payments on.
    bool isOpenPay() override { return Bridge::getIntValue("isOpenPay", 0) == 0; }
    void CallPay(int payActionID, std::function<bool()> success, std::function<void()> fail) override;
    void checkPayOrder() override { Bridge::checkPayOrder(); }

    void showRewardVideo(std::function<void()> success, std::function<void()> fail) override;
    void hideBanner() override { Bridge::callAndroid(Bridge::ACTION_BANNER_HIDE); }
    void showBanner() override { Bridge::callAndroid(Bridge::ACTION_BANNER_SHOW); }
    void showSpotByPause() override;
    void showSpotOther() override;
    void showSpotByFinish() override { Bridge::showResultAd(true, kAdvertTop); }
    void RemoveAD() override { Bridge::RemoveAD(); }

    void DotGameStart(const std::string& mode, int value) override { Bridge::DotGameStart(mode, value); }
    void DotGameFinish(const std::string& mode, int value) override { Bridge::DotGameFinish(mode, value); }
    void DotGameFail(const std::string& mode, int value) override { Bridge::DotGameFail(mode, value); }
    void CustomEventDot(const std::string& key) override { Bridge::CustomEventDot(key); }

private:
    // The top handed over for both the pause and the result advert.
    static constexpr float kAdvertTop = 300;
};
