/*
 * Settles payment and video requests, and answers each with a JSON message through Native::Send. A
 * request goes straight to Settle if a script has set its outcome, and otherwise waits for a sheet
 * to raise its closed signal. A paid order is committed to Preferences before the answer, and
 * stays in the side table until it is acknowledged. OfferEach answers again the orders left by
 * earlier runs, with ordersOfThisRun as the guard against offering one twice.
 */
#include "desktop/TestStore.h"

#include "desktop/TestStoreSheet.h"
#include "engine/services/Native.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"

namespace {

using Bridge = OsvarinSDK_AndroidUtil;

/// The action number of each open order, by its id.
Preferences::SideTable Orders() {
    return Preferences::SideTable("orders");
}

// Counts on from the stored number, so that an id is not used again once its order is gone. A
// missing or unreadable counter counts as 0, which makes the first id 1.
int NewOrderId() {
    const Preferences::SideTable counters("counters");
    const int id = ParseInt(counters.Get("orders").value_or("")).value_or(0) + 1;
    counters.Set("orders", std::to_string(id));
    return id;
}

// The ids are turned into numbers for the sake of the order: as text, "10" would sort before "9".
// Entries that do not parse are left out.
std::map<int, int> OpenOrdersOldestFirst() {
    std::map<int, int> orders;
    for (const auto& [id, action] : Orders().Entries())
        if (ParseInt(id) && ParseInt(action)) orders[*ParseInt(id)] = *ParseInt(action);
    return orders;
}

/// Leaves out an order id of none.
void Answer(const Bridge::videoCall& answer) {
    std::string json =
        fmt::format(R"({{"code":{},"flag":{},"action_id":{})", answer.code, answer.flag, answer.action_id);
    if (answer.order_id != Bridge::kNone) json += fmt::format(R"(,"order_id":{})", answer.order_id);
    Native::Send(Bridge::kReceiver, Bridge::kMessage, json + "}");
}

} // namespace

void TestStore::Request(int actionCode) {
    // The exchange takes the scripted outcome and clears it, so it serves one request; the next
    // shows a sheet again.
    const auto scripted = std::exchange(actionCode == Bridge::ACTION_AD_WATCH ? nextVideo : nextPayment, std::nullopt);
    if (scripted == Outcome::Error) throw NativeError("the store cannot be reached");
    scripted ? Settle(actionCode, *scripted) : ShowSheet(actionCode);
}

void TestStore::ShowSheet(int actionCode) {
    const std::string_view layout = actionCode == Bridge::ACTION_AD_WATCH ? Layout::Named<"Prefabs/Desktop/VideoCard">
                                                                          : Layout::Named<"Prefabs/Desktop/PaySheet">;
    // A sheet that cannot be shown is one that the player turned down.
    const Ref<Node> sheet = Layout::TryInstantiate(layout, this, "the store's sheet");
    if (!sheet) return Settle(actionCode, Outcome::Decline);
    sheet->Require<TestStoreSheet>()->closed.Subscribe(
        this, [=, this](bool accepted) { Settle(actionCode, accepted ? Outcome::Accept : Outcome::Decline); });
}

void TestStore::Settle(int actionCode, Outcome outcome) {
    // Silent counts as accepted: a payment is stored but gets no answer, so a later run can offer
    // it. A video has no order to store, and is answered as a success.
    const bool accepted = outcome != Outcome::Decline;
    if (actionCode == Bridge::ACTION_AD_WATCH)
        return Answer({Bridge::ACTION_AD_WATCH, accepted ? Bridge::kSucceeded : Bridge::kFailed});

    const std::optional<int> orderId = accepted ? PlaceOrder(actionCode) : std::nullopt;
    if (!orderId) return Answer({Bridge::ACTION_PAY, Bridge::kFailed, actionCode});
    if (outcome != Outcome::Silent) AnswerOrder(Bridge::kSucceeded, actionCode, *orderId);
}

void TestStore::AnswerOrder(int flag, int actionCode, int orderId) {
    // Noted even when the message leaves the id out, since AcknowledgeLast then has nothing else
    // to go by.
    lastAnswered = orderId;
    Answer({Bridge::ACTION_PAY, flag, actionCode, sendsOrderIds ? orderId : Bridge::kNone});
}

std::optional<int> TestStore::PlaceOrder(int actionCode) {
    const int id = NewOrderId();
    Orders().Set(std::to_string(id), std::to_string(actionCode));
    if (!Preferences::Commit()) {
        // Without this, a later commit could store an order that the game was told had failed. The
        // counter is not turned back, so the id is just skipped.
        Orders().Delete(std::to_string(id));
        return std::nullopt;
    }
    ordersOfThisRun.insert(id);
    return id;
}

Sequence TestStore::OfferEach() {
    // The loop walks a copy, so the game may acknowledge orders, and so delete them from the
    // table, between frames.
    for (const auto& [id, actionCode] : OpenOrdersOldestFirst()) {
        if (!ordersOfThisRun.insert(id).second) continue;
        AnswerOrder(Bridge::kRedelivered, actionCode, id);
        co_await NextFrame();
    }
}

void TestStore::Acknowledge(int orderId) {
    Orders().Delete(std::to_string(orderId));
}

void TestStore::AcknowledgeLast() {
    if (const std::optional<int> orderId = std::exchange(lastAnswered, std::nullopt)) Acknowledge(*orderId);
}
