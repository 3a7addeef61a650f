#pragma once

#include "sdk/core/OsvarinSDKBase.h"
#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"
#include "sdk/net/OsvarinQueryGameGoodsReturnInfo.h"

/// The game's one way to the publisher's services. It applies its own gates, and forwards to the platform object.
class OsvarinSDKManager : public OsvarinSDK_SingletonAutoMono<OsvarinSDKManager> {
public:
    struct payAwardItem {
        std::string key;
        int value = 0;
        bool isNum = true;
    };

    struct PayConfigItem {
        int action_id = 0;
        std::string payid_jd;
        std::string payid_wo;
        std::string payid_ai;
        std::string productName;
        std::string currency;
        std::string productDesc;
        int count = 0;
        int price = 0;
        std::vector<payAwardItem> value;
    };

    static Ref<OsvarinSDKManager> Instance() { return GetInstance(); }
    void SDKInit();
    bool isShenhe() { return sdk->isShenhe(); }
    /// Does nothing here: the game reads the back key itself.
    void addListenerBackKey(const std::function<void()>& /*callback*/, const Ref<Node>& /*node*/) {}

    /// At most one callback runs; `fail` inside this call if the payment cannot start. `success` answers whether it
    /// credited the goods. If it did not, the order goes to `payOutAwarding`.
    void CallPay(int actionId, std::function<bool()> success, std::function<void()> fail);
    /// Answers whether it delivered the order. If not, the order is kept and offered again in the next frame.
    std::function<bool(int actionId)> payOutAwarding;
    /// Asks for the paid orders of earlier runs that were never delivered.
    void checkPayOrder() { sdk->checkPayOrder(); }
    bool isOpenPay() { return sdk->isOpenPay(); }
    /// The SDK's own pay table, if there is one. Throws if it is damaged.
    const std::optional<std::vector<PayConfigItem>>& getPayDataList();
    /// The pay table's text, or a runtime_error that says why it cannot be read.
    static std::vector<PayConfigItem> ReadPayData(const std::string& text);

    /// `fail` runs inside this call if the video cannot start.
    void showRewardVideo(std::function<void()> success, std::function<void()> fail);
    void showSpotByPause() { ShowAdvert(&OsvarinSDKBase::showSpotByPause); }
    void showSpotByFinish() { ShowAdvert(&OsvarinSDKBase::showSpotByFinish); }
    void showSpotOther() { ShowAdvert(&OsvarinSDKBase::showSpotOther); }
    void showBanner() { ShowAdvert(&OsvarinSDKBase::showBanner); }
    void hideBanner() { sdk->hideBanner(); }
    /// Ends the interstitials and the banner for good.
    void RemoveAD();

    void CustomEventDot(const std::string& key) { sdk->CustomEventDot(key); }
    void DotGameStart(const std::string& mode, int value);
    void DotGameFinish(const std::string& mode, int value) { sdk->DotGameFinish(mode, value); }
    void DotGameFail(const std::string& mode, int value) { sdk->DotGameFail(mode, value); }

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

private:
    void ShowAdvert(void (OsvarinSDKBase::*show)());

    bool isRemovedAD = false;
    std::optional<std::vector<PayConfigItem>> payConfigCache;
};
