#pragma once

#include "app/popups/PopupHelper.h"
#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"
#include "sdk/net/OsvarinQueryGameGoodsReturnInfo.h"

class OsvarinSDKManager : public OsvarinSDK_SingletonAutoMono<OsvarinSDKManager> {
public:
    static Ref<OsvarinSDKManager> Instance() { return GetInstance(); }
    void showRewardVideo(std::function<void()> /*success*/, std::function<void()> fail) { fail(); } // UNBUILT
    void CallPay(int, std::function<bool()> /*credit*/, std::function<void()> fail) { fail(); }     // UNBUILT
    /// Answers whether it delivered the order. If not, the order is to be kept and offered again in a later frame.
    std::function<bool(int actionId)> payOutAwarding;
    void checkPayOrder() {}                                           // UNBUILT
    void CustomEventDot(const std::string&) {}                        // UNBUILT
    void DotGameStart(const std::string& /*mode*/, int /*value*/) {}  // UNBUILT
    void DotGameFinish(const std::string& /*mode*/, int /*value*/) {} // UNBUILT
    void DotGameFail(const std::string& /*mode*/, int /*value*/) {}   // UNBUILT
    void showSpotByFinish() {}                                        // UNBUILT
    void showSpotByPause() {}                                         // UNBUILT
    void hideBanner() {}                                              // UNBUILT

    // In sdk/compliance/OsvarinSDKManagerNotices.cpp. Without a parent, a notice goes on the SDK's canvas.
    Ref<Node> ShowIsbn(Ref<Node> parent = {});
    void HideIsbn();
    void showAge(Ref<Node> obj, Ref<Node> parent = {});
    void showYinsiIcon(Ref<Node> obj);
    /// 1 asks for consent, until it is given; 2 shows the privacy policy; 3 the user agreement.
    void showYSConfirm(int type, Ref<Node> parent = {});

    // In sdk/net/OsvarinSDKManagerOnline.cpp.
    std::string getLoginUrl() const;
    void initOnlineData();
    /// If the service fails, it answers with the last list that the service gave, or else with the game's own.
    void queryGameGoods(std::function<void(const OsvarinQueryGameGoodsReturnInfo&)> resolve);
    /// Opens the real-name dialog if the service asks for it.
    void showVerified();

    std::unique_ptr<OsvarinSDKBase> sdk = std::make_unique<OsvarinSDKBase>();
    std::string openid_uuid;
    std::string platform;
    std::string platformString;
    int dataVersion = 0;
    Ref<Node> isbnObj;
    std::optional<OsvarinQueryGameGoodsReturnInfo> localQueryGameGoodsConfig;
};
