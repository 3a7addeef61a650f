#pragma once

#include "sdk/framework/tools/OsvarinSDK_TimeTool.h"

/// The platform object that the facade forwards to. This one has no native side: it tracks over HTTP, and its payments
/// and videos fail.
class OsvarinSDKBase {
public:
    struct saveLocalOrderInfo {
        std::string orderId;
        std::string name;
        int action_id = 0;
        std::string state;
    };

    virtual ~OsvarinSDKBase() = default;

    virtual void Init();
    /// The game is under a store's review.
    virtual bool isShenhe() { return false; }
    virtual std::string platform() { return "1"; }
    virtual std::string getPlatformString() { return "base"; }
    virtual int getVersion() { return 1; }
    virtual std::string GetIsbnTest() { return isbn; }

    virtual int isOpen(const std::string& /*key*/) { return -1; }
    virtual bool getBoolValue(const std::string& /*key*/, bool /*flag*/) { return false; }
    virtual std::string GetStringValue(const std::string& /*key*/) { return ""; }
    virtual std::string getHeader() { return ""; }
    virtual void callNative(const std::string& /*action*/) {}

    virtual bool isOpenPay() { return true; }
    virtual void CallPay(int payActionID, std::function<bool()> success, std::function<void()> fail);
    virtual void checkPayOrder() {}

    virtual void showRewardVideo(std::function<void()> success, std::function<void()> fail);
    virtual void hideBanner() { Log::Info("------sdk base:隐藏banner"); }
    virtual void showBanner() { Log::Info("------sdk base:显示banner"); }
    virtual void showSpotByPause() { Log::Info("------sdk base:暂停插屏"); }
    virtual void showSpotOther() { Log::Info("------sdk base:其他插屏"); }
    virtual void showSpotByFinish() { Log::Info("------sdk base:结算插屏"); }
    virtual void RemoveAD() {}

    virtual void DotGameStart(const std::string& mode, int value) { setLevelTrack(value, mode, 0); }
    virtual void DotGameFinish(const std::string& mode, int value) { setLevelTrack(value, mode, 1); }
    virtual void DotGameFail(const std::string& mode, int value) { setLevelTrack(value, mode, 2); }
    virtual void CustomEventDot(const std::string& key) {
        setGameEventTrack(key, -1, OsvarinSDK_TimeTool::GetTimeStamp(false));
    }
    // In sdk/net/OsvarinSDKBaseTracking.cpp.
    virtual void setLevelTrack(int level, const std::string& mode, int action);
    virtual void setGameEventTrack(const std::string& eventName, int action, std::int64_t time);
    virtual void adTrackPust(const std::string& action, const std::string& type, const std::string& advertId);

    // A stored list of orders, for a platform that keeps none itself.
    void addOrderBOBaseLocal(const saveLocalOrderInfo& record);
    /// "cancel" and "give" take the order off the list.
    void setOrderBOBaseLocal(const std::string& orderId, const std::string& statue);
    /// Those in the state "buy".
    std::vector<saveLocalOrderInfo> checkPayOrderBaseLocal();

    /// True suppresses the advert records.
    bool ad_track_log = true;
    bool haveTrack = false;
    bool Leveltrack = true;
    std::string isbn;
    int isProtocol = 2;
    std::int64_t gameStartTime = 0;
    bool isVerified = true;
    int gameVersion = 1;
    bool isOpenPayParam = false;
    bool isOpenPayIOSParam = false;
};
