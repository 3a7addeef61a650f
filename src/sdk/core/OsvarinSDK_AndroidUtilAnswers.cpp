// Payments and videos: the requests, their answers, and the orders that wait for delivery.

#include "engine/core/JsonReader.h"
#include "engine/services/Native.h"
#include "profile/PaidOrders.h"
#include "sdk/core/OsvarinSDKManager.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"
#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/tools/OsvarinSDK_CommonSimpleTool.h"

#include <nlohmann/json.hpp>

namespace {

using Answer = OsvarinSDK_AndroidUtil::videoCall;

// Gives nothing for text that is not JSON, for JSON that is not an object and for a member of the
// wrong type. A missing member takes its default: an object with just a flag of 1 reads as a
// watched video, since the code defaults to ACTION_AD_WATCH.
std::optional<Answer> ReadAnswer(const std::string& text) {
    try {
        std::string problem;
        const std::optional<nlohmann::json> read = engine::ReadJson<nlohmann::json>(text, &problem);
        if (!read) {
            Log::Warning(problem);
            return std::nullopt;
        }
        const nlohmann::json& json = *read;
        const Answer defaults;
        return Answer{json.value("code", defaults.code), json.value("flag", defaults.flag),
                      json.value("action_id", defaults.action_id), json.value("order_id", defaults.order_id)};
    } catch (const nlohmann::json::exception& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

void CallIfSet(const std::function<void()>& callback) {
    if (callback) callback();
}

// Turns the -1 that stands for a missing id into an empty optional, the form in which KeyFor is
// given it.
std::optional<int> StoreIdOf(const Answer& order) {
    return order.order_id != OsvarinSDK_AndroidUtil::kNone ? std::optional(order.order_id) : std::nullopt;
}

} // namespace

void OsvarinSDK_AndroidUtil::Wake() {
    // From here on GetInstance returns this component without asking the canvas.
    instance = this;
    Native::Receive(kReceiver, kMessage, this, [this](const std::string& json) { ReceiverResult(json); });
}

void OsvarinSDK_AndroidUtil::CallPay(int actionCode, PaySuccess success, std::function<void()> fail) {
    OsvarinSDK_AndroidUtil& bridge = *GetInstance();
    Log::Info(fmt::format("===callAndroid actionCode CallPay:{}", actionCode));
    if (bridge.openPayment) {
        Log::Warning(fmt::format("the payment for {} is still open", bridge.openPayment->actionCode));
        // The new request fails, and the open payment keeps its callbacks and goes on waiting.
        return CallIfSet(fail);
    }
    // Stored before the request goes out, so that FailPayment finds the callback if sending fails,
    // and an answer finds the payment it belongs to.
    bridge.openPayment = Payment{actionCode, std::move(success), std::move(fail)};
    if (!SendRequest(actionCode, fmt::format("callAndroid CallPay{} error", actionCode))) return bridge.FailPayment();
    OsvarinSDK_CommonSimpleTool::ShowLoading();
}

void OsvarinSDK_AndroidUtil::callRewardedVideo(int actionCode, std::unique_ptr<WatchingVedio> watch, bool showLoading) {
    OsvarinSDK_AndroidUtil& bridge = *GetInstance();
    // A video still pending is destroyed here, and this function calls neither of its callbacks.
    bridge.mWatchi = std::move(watch);
    Log::Info(fmt::format("===callAndroid actionCode:{}", actionCode));
    if (!SendRequest(actionCode, "没有相应的安卓方法12")) {
        OsvarinSDK_GlobalValue::isOpenVedio = false;
        return bridge.FinishVideo(false);
    }
    if (showLoading) OsvarinSDK_CommonSimpleTool::ShowLoading();
}

void OsvarinSDK_AndroidUtil::ReceiverResult(const std::string& json) {
    Log::Info("===android call data:" + json);
    const std::optional<Answer> answer = json.empty() ? std::nullopt : ReadAnswer(json);
    if (!answer) return;

    // FinishVideo dereferences the pending video, so an answer that comes when none is pending
    // must not get there.
    if (answer->code == ACTION_AD_WATCH && mWatchi) {
        OsvarinSDK_CommonSimpleTool::HideLoading();
        FinishVideo(answer->flag == kSucceeded);
    } else if (answer->code == ACTION_PAY) {
        // The flags exclude each other: 0 fails the open payment, 1 and 2 bring an order. With
        // another value, such as the default of -1, the payment stays open and only the loading
        // display goes.
        if (answer->flag == kFailed) FailPayment();
        if (answer->flag == kSucceeded || answer->flag == kRedelivered) TakeOrder(*answer);
        OsvarinSDK_CommonSimpleTool::HideLoading();
    }
}

void OsvarinSDK_AndroidUtil::FinishVideo(bool watched) {
    // Moved into a local first, so that a callback can request the next video without it being
    // lost here, and the callbacks live until the call is over.
    const std::unique_ptr<WatchingVedio> video = std::move(mWatchi);
    CallIfSet(watched ? video->mPlaySuccess : video->mPlayFailure);
}

void OsvarinSDK_AndroidUtil::FailPayment() {
    // The payment is cleared before its callback runs, so the callback may start a new one. With
    // no payment open, nothing happens.
    if (const std::optional<Payment> payment = std::exchange(openPayment, {})) CallIfSet(payment->payFailCall);
}

void OsvarinSDK_AndroidUtil::TakeOrder(const videoCall& order) {
    const bool hasId = order.order_id != kNone;
    // The insertion fails for an id already seen in this run, and the repeat is dropped before it
    // can credit anything.
    if (hasId && !knownOrders.insert(order.order_id).second) return;

    const bool live = order.flag == kSucceeded;
    // With a payment open for action 5, a live answer for 5 or without an action settles it. One
    // for action 8 leaves it open, and is held if it has an id.
    if (live && openPayment && (order.action_id == kNone || order.action_id == openPayment->actionCode)) {
        const Payment payment = *std::exchange(openPayment, {});
        // The order is recorded and acknowledged only if the callback says that it credited the
        // goods; a missing callback counts as not credited.
        if (payment.paySuccessCall && payment.paySuccessCall()) {
            PaidOrders::Delivered({PaidOrders::KeyFor(StoreIdOf(order)), payment.actionCode});
            return callPayBack(order.order_id);
        }
        // Takes the action from the payment, since the answer may have come without one and the
        // later delivery needs it.
        heldOrders.push_back({{order.code, order.flag, payment.actionCode, order.order_id}});
    } else if (hasId || !live) {
        // A success with neither an id nor a request cannot be told from a repeat, and is left to the next check.
        heldOrders.push_back({order});
    }
}

void OsvarinSDK_AndroidUtil::HoldOwedOrders() {
    for (PaidOrders::Order& owed : PaidOrders::Owed()) {
        // The check can run more than once, and an order already waiting under the same key must
        // not be queued twice.
        const bool held =
            std::ranges::any_of(heldOrders, [&](const HeldOrder& one) { return one.recorded == owed.key; });
        if (held) continue;
        Log::Warning(fmt::format("order {} was delivered, but its goods are not in the profile that the save came back "
                                 "with; it is delivered again",
                                 owed.key));
        // A key that is not a number gives the id -1. The key is parsed before it is moved from,
        // as members in a braced list are evaluated from left to right.
        heldOrders.push_back(
            {{ACTION_PAY, kRedelivered, owed.actionId, ParseInt(owed.key).value_or(kNone)}, std::move(owed.key)});
    }
}

/// At most one order a frame. One that the game declines does not hold up those behind it.
void OsvarinSDK_AndroidUtil::Update() {
    // The search itself delivers. If the first of three held orders is declined and the second
    // taken, the second is erased and the third waits for a later frame.
    const auto delivered = std::find_if(heldOrders.begin(), heldOrders.end(), replenishment);
    if (delivered != heldOrders.end()) heldOrders.erase(delivered);
}

bool OsvarinSDK_AndroidUtil::replenishment(const HeldOrder& held) {
    const videoCall& order = held.order;
    // An order from the record keeps the key it was recorded under; for one from the store the key
    // is made from its id.
    const std::string key = held.recorded.value_or(PaidOrders::KeyFor(StoreIdOf(order)));
    // Offered by the store and named by the record both, or offered again after its goods were stored.
    if (PaidOrders::Holds(key)) {
        Log::Info(fmt::format("order {} is in the profile already, and is not delivered again", key));
        if (!held.recorded) callPayBack(order.order_id);
        // True takes the order off the list, although nothing was credited this time.
        return true;
    }
    const auto& payOutAwarding = OsvarinSDKManager::GetInstance()->payOutAwarding;
    // False keeps the order in the list for the next frame, also while no handler is set.
    if (!payOutAwarding || !payOutAwarding(order.action_id)) return false;
    // Recorded before the store is told, so that an acknowledged order is already in the record.
    PaidOrders::Delivered({key, order.action_id});
    if (!held.recorded) callPayBack(order.order_id);
    return true;
}
