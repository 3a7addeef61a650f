#pragma once

#include "engine/Engine.h"
#include "sdk/core/WatchingVedio.h"

#include <set>

/// The bridge to the publisher's native SDK. Requests go out as static calls, whose failures are logged and swallowed;
/// answers come back between frames as messages to this component's node.
///
/// A paid order is acknowledged in the frame in which it is credited, and so in the same commit as its goods and the
/// record of its delivery (`PaidOrders`). One that nobody credits is held here, and offered to the facade's
/// `payOutAwarding` every frame until that takes it; so is one that the record names and the profile lacks, as a save
/// mended from an earlier point in time can leave it, though the store has long had its acknowledgement.
class OsvarinSDK_AndroidUtil : public Component {
public:
    static constexpr std::string_view kNativeClass = "com.util.JsUtil";
    static inline const std::string kReceiver = "androidReceiverObj";
    static inline const std::string kMessage = "ReceiverResult";

    enum ActionCode {
        STATE_PAUSE = 10,
        STATE_RESUME = 20,
        STATE_FINISH = 30,
        ACTION_PAY = 100,
        ACTION_SHARE = 1100,
        ACTION_SHARE_SUCCESS = 1101,
        ACTION_SHARE_FAIL = 1102,
        ACTION_FEEDBACK = 1110,
        ACTION_RATE = 1201,
        ACTION_RATE_SYS = 1202,
        ACTION_EXIT = 1301,
        ACTION_EXIT_BACK = 1302,
        ACTION_AD_WATCH_NEW = 1999,
        ACTION_AD_PAUSE = 2000,
        ACTION_AD_RESULT = 2001,
        ACTION_MORE = 2002,
        ACTION_TO_APP = 2003,
        ACTION_TO_WECHAT = 2004,
        ACTION_TO_WECHAT_AUTO = 2005,
        ACTION_ATTENTION_WECHAT = 2006,
        ACTION_EXCHANGE_CODE = 2007,
        ACTION_TO_APP_RANDOM = 2008,
        ACTION_BANNER_SHOW = 2102,
        ACTION_BANNER_HIDE = 2103,
        ACTION_AD_PAUSE_CLOSE = 2106,
        ACTION_AD_WATCH = 2200,
        ACTION_RANKS = 3000,
        ACTION_RANKS_LOGIN = 3001,
        ACTION_RANKS_SUBMIT = 3002,
    };
    enum ResultFlag { kFailed, kSucceeded, kRedelivered };
    static constexpr int kNone = -1;
    static inline const std::string isOpenVideo = "isOpenVideo";

    /// An answer of the native side, which sends it as a JSON object.
    struct videoCall {
        int code = ACTION_AD_WATCH;
        int flag = kNone;
        int action_id = kNone;
        int order_id = kNone;
    };

    /// Hears that the player has paid, and answers whether the goods were credited.
    using PaySuccess = std::function<bool()>;

    static Ref<OsvarinSDK_AndroidUtil> GetInstance();

    // Requests that are answered, in OsvarinSDK_AndroidUtilAnswers.cpp. One that cannot be made fails at once.

    /// Also fails while another payment is open.
    static void CallPay(int actionCode, PaySuccess success, std::function<void()> fail);
    /// Takes the place of a pending video.
    static void callRewardedVideo(int actionCode, std::unique_ptr<WatchingVedio> watch, bool showLoading);
    void ReceiverResult(const std::string& json);

    /// Asks the store for the orders that it holds open, and holds those that the record owes the profile.
    static void checkPayOrder();
    /// Without an id (a native side that sends none), it acknowledges the order that was answered last.
    static void callPayBack(int orderId);

    static bool getBoolValue(const std::string& key, bool flag);
    static int getIntValue(const std::string& key, int defaultV);
    static std::string GetStringValue(const std::string& key);
    static int isOpenInt(const std::string& key);
    static std::string getHeader();

    static void callAndroid(int actionCode);
    static void showNativeView(float top);
    static void closeNativeView();
    static void showPauseAd(bool isSupportNative, float top);
    static void showResultAd(bool isSupportNative, float top);
    /// With the rating prompt, if that is due.
    static void showResultAd(Ref<Node> comment, bool isSupportNative, float top);
    static void showSpotOther();
    static void RemoveAD();
    static void Vibrate(int s);
    /// Counts a chance to ask for a rating, and shows the panel if it is the time to.
    static bool ShowRate(Ref<Node> comment);

    static void Dotting(const std::string& mode, int level, int actionMode);
    static void DotGameStart(const std::string& mode, int level) { Dotting(mode, level, 0); }
    static void DotGameFinish(const std::string& mode, int level) { Dotting(mode, level, 1); }
    static void DotGameFail(const std::string& mode, int level) { Dotting(mode, level, 2); }
    static void CustomEventDot(const std::string& eventName);

    Signal<AdType> eventInterface;

private:
    struct Payment {
        int actionCode;
        PaySuccess paySuccessCall;
        std::function<void()> payFailCall;
    };

    void Wake() override;
    void Update() override;

    /// Payments and videos go through one native method. False if that fails.
    static bool SendRequest(int actionCode, const std::string& failureLine);
    void FinishVideo(bool watched);
    void FailPayment();
    /// An order waiting to be delivered: one that the store offers, or one that the record of delivered orders names
    /// under `recorded`, whose goods the profile lacks.
    struct HeldOrder {
        videoCall order;
        std::optional<std::string> recorded;
    };

    void TakeOrder(const videoCall& order);
    void HoldOwedOrders();
    /// Records the order, and acknowledges it if the store holds it open, if the game delivers it or the profile holds
    /// its goods already.
    static bool replenishment(const HeldOrder& held);
    void OfferRating(Ref<Node> comment);

    static inline Ref<OsvarinSDK_AndroidUtil> instance;

    std::unique_ptr<WatchingVedio> mWatchi;
    std::optional<Payment> openPayment;
    std::vector<HeldOrder> heldOrders;
    /// The ids of this run's orders, so that a repeated answer is not taken for a new one.
    std::set<int> knownOrders;
};
