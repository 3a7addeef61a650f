// The calls that go out.

#include "sdk/core/OsvarinSDK_AndroidUtil.h"

#include "engine/services/Native.h"
#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"

namespace {

using Bridge = OsvarinSDK_AndroidUtil;
using Arguments = std::vector<NativeValue>;

/// False without a native side, and if the call fails.
bool Attempt(std::string_view failureLine, const std::function<void()>& call) {
    // Leaves before the call and without the failure line. Further down, NativeError alone is
    // caught; another exception passes on to the caller.
    if (!Native::IsAttached()) return false;
    try {
        call();
        return true;
    } catch (const NativeError&) {
        if (!failureLine.empty()) Log::Info(failureLine);
        return false;
    }
}

bool Send(std::string_view method, const Arguments& arguments, std::string_view failureLine = {}) {
    // The lambda holds references to the parameters, which works because Attempt runs it before it
    // returns.
    return Attempt(failureLine, [&] { Native::Call(Bridge::kNativeClass, method, arguments); });
}

template <class T>
T Read(std::string_view method, const Arguments& arguments, T value, std::string_view failureLine = {}) {
    // The value comes in as the fallback and is overwritten only when the call returns, so a
    // failure hands the fallback back.
    Attempt(failureLine, [&] { value = Native::CallFor<T>(Bridge::kNativeClass, method, arguments); });
    return value;
}

std::string_view Word(bool flag) {
    return flag ? "True" : "False";
}

// Judges by the number of requests before the current one. With the default rate_index of 3, the
// first four requests, counted 0 to 3, are never due.
bool IsRatingDue(int requests) {
    if (!Bridge::getBoolValue("isShowRate", true) || requests <= Bridge::getIntValue("rate_index", 3)) return false;
    const int interval = Bridge::getIntValue("rate_interval", 3);
    // With an interval of 3 the remainder must be 1, so counts 4, 7 and 10 pass. An interval of 1
    // would need a remainder of -1 and never passes; zero has to be ruled out before the division.
    if (interval <= 0 || requests % interval != interval - 2) return false;

    constexpr int kMostPrompts = 5;
    Log::Info(fmt::format("广告页面是否显示：{}", Preferences::GetInt("isShow")));
    // The Yes button of the panel raises this number, after which no prompt is due.
    if (Preferences::GetInt("isShow") != 0) return false;
    if (Preferences::GetInt("showRateCount") < kMostPrompts) return true;
    Preferences::SetInt("isShow", 1);
    return false;
}

} // namespace

Ref<OsvarinSDK_AndroidUtil> OsvarinSDK_AndroidUtil::GetInstance() {
    // Once Wake has set the instance it is returned directly; before that, the canvas is asked for
    // the component under the receiver's name.
    return instance ? instance : OsvarinSDK_CanvasDontDestory::GetInstance()->GetOtherInstance<Bridge>(kReceiver);
}

bool OsvarinSDK_AndroidUtil::SendRequest(int actionCode, const std::string& failureLine) {
    return Send("callPay", {actionCode}, failureLine);
}

void OsvarinSDK_AndroidUtil::checkPayOrder() {
    Send("gameMain", {}, "没有相应的安卓方法7:gameMain");
    // The result is ignored on purpose of order: owed orders are held even if the store could not
    // be asked.
    GetInstance()->HoldOwedOrders();
}

void OsvarinSDK_AndroidUtil::callPayBack(int orderId) {
    // Order 57 is sent as 1 and 57; without an id the 1 goes alone.
    const Arguments arguments = orderId == kNone ? Arguments{1} : Arguments{1, orderId};
    if (Send("callPayBack", arguments, "callpayBack------error")) Log::Info("callpayBack------完成");
}

bool OsvarinSDK_AndroidUtil::getBoolValue(const std::string& key, bool flag) {
    return Read("getBooleanValue", {key}, flag, "没有相应的安卓方法8");
}

int OsvarinSDK_AndroidUtil::getIntValue(const std::string& key, int defaultV) {
    return Read("getIngterValue", {key}, defaultV, "没有相应的安卓方法7");
}

std::string OsvarinSDK_AndroidUtil::GetStringValue(const std::string& key) {
    // The type is named because it would otherwise be deduced from the literal as a character
    // pointer. A failure is not logged and gives an empty string.
    return Read<std::string>("getStringValue", {key}, "");
}

int OsvarinSDK_AndroidUtil::isOpenInt(const std::string& key) {
    Log::Info(fmt::format("isOpenInt:{}", Read("getValue2", {key}, -1)));
    // The answer is -1 when the call fails, which callers can tell from a setting of 0.
    return Read("getValue2", {key}, -1);
}

std::string OsvarinSDK_AndroidUtil::getHeader() {
    return Read<std::string>("getHeader", {}, "");
}

void OsvarinSDK_AndroidUtil::callAndroid(int actionCode) {
    Log::Info(fmt::format("===callAndroid actionCode:{}", actionCode));
    Send("callAndroid", {actionCode}, fmt::format("callAndroid {} error", actionCode));
}

void OsvarinSDK_AndroidUtil::showNativeView(float top) {
    Log::Info(fmt::format("===showNativeView :{} {}x{}", top, Screen::Width(), Screen::Height()));
    Send("showNativeView", {top}, "没有相应的安卓方法2");
}

void OsvarinSDK_AndroidUtil::closeNativeView() {
    Log::Info("===closeNativeView??");
    Send("closeNativeView", {}, "没有相应的安卓方法6");
}

void OsvarinSDK_AndroidUtil::showPauseAd(bool isSupportNative, float top) {
    Log::Info(fmt::format("===showPauseAd:{} top:{}", Word(isSupportNative), top));
    Send("showPauseAd", {isSupportNative, top}, "没有相应的安卓方法3");
}

void OsvarinSDK_AndroidUtil::showResultAd(bool isSupportNative, float top) {
    Log::Info(fmt::format("===showResultAd:{} top:{}", Word(isSupportNative), top));
    Send("showResultAd", {isSupportNative, top}, "没有相应的安卓方法5");
}

void OsvarinSDK_AndroidUtil::showResultAd(Ref<Node> comment, bool isSupportNative, float top) {
    Log::Info(fmt::format("===showResultAd:{} top:{}", Word(isSupportNative), top));
    // ShowRate runs here, before the request is sent, and may open the panel. The advert is
    // requested in either case, but beside the panel with false and 0 in place of the caller's
    // values.
    Send("showResultAd", ShowRate(comment) ? Arguments{false, 0} : Arguments{isSupportNative, top},
         "没有相应的安卓方法4");
}

void OsvarinSDK_AndroidUtil::showSpotOther() {
    Send("showOtherSpotsAd", {std::string("Other")}, "没有相应的安卓方法---showOtherSpotsAd");
}

void OsvarinSDK_AndroidUtil::RemoveAD() {
    Log::Info("===RemoveAD");
    Send("openAd", {1}, "没有相应的安卓方法openAD");
}

void OsvarinSDK_AndroidUtil::Vibrate(int s) {
    Log::Info(fmt::format("===Vibrate s:{}", s));
    Send("Vibrate", {s});
}

void OsvarinSDK_AndroidUtil::Dotting(const std::string& mode, int level, int actionMode) {
    // A failed level 7 arrives as the mode, 7 and 2; a start has 0 and a finish 1 in the last
    // place.
    Send("callLevel", {mode, level, actionMode}, "没有相应的安卓方法11");
}

void OsvarinSDK_AndroidUtil::CustomEventDot(const std::string& eventName) {
    Send("gameEvent", {eventName}, "自定义打点事件失败");
}

bool OsvarinSDK_AndroidUtil::ShowRate(Ref<Node> comment) {
    const int requests = Preferences::GetInt("rate_reqcount");
    const bool due = IsRatingDue(requests);
    if (due) GetInstance()->OfferRating(comment);
    // The count goes up whether or not the panel was shown; otherwise a count that is not due
    // would stay so for good.
    Preferences::SetInt("rate_reqcount", requests + 1);
    Log::Info(fmt::format("reqCount：{}", requests + 1));
    return due;
}

void OsvarinSDK_AndroidUtil::OfferRating(Ref<Node> comment) {
    const auto bind = [&](std::string_view button, std::function<void()> action) {
        Signal<>& clicked = comment->Child(button)->clicked;
        // The panel can be offered more than once. Without removing the earlier handler, one click
        // would run the action once for each time it was offered.
        clicked.Unsubscribe(this);
        clicked.Subscribe(this, std::move(action));
    };
    comment->SetActive(true);
    // Hides the panel and leaves isShow alone, so the prompt can come again. The handlers capture
    // the panel by value because they run after this function has returned.
    bind("Comment/No", [comment] { comment->SetActive(false); });
    bind("Comment/Yes", [this, comment] {
        callAndroid(ACTION_RATE);
        eventInterface.Raise(AdType::Active_showRate);
        comment->SetActive(false);
        // Goes from 0 to 1, which makes IsRatingDue answer false from then on.
        Preferences::SetInt("isShow", Preferences::GetInt("isShow") + 1);
    });
}
