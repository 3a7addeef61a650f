#pragma once

#include "sdk/framework/OsvarinSDK_SingletonAutoMono.h"

#include <set>

/// The desktop's payments and rewarded videos. It charges nothing, but keeps orders as a real store does: each is
/// committed before it is answered, and stays until the game acknowledges it.
class TestStore : public OsvarinSDK_SingletonAutoMono<TestStore> {
public:
    enum class Outcome {
        Accept,
        Decline,
        /// Paid, but not answered until the next start.
        Silent,
        /// The native call itself fails.
        Error,
    };

    /// For scripts: how the next request ends, with no sheet.
    std::optional<Outcome> nextPayment;
    std::optional<Outcome> nextVideo;
    /// Off, it answers as a native side that names no order, and takes an acknowledgement for the one it answered last.
    bool sendsOrderIds = true;

    /// Answered once, by a message.
    void Request(int actionCode);
    /// One a frame, leaving out those that were made or offered in this run.
    void OfferStoredOrders() { Run(OfferEach()); }
    /// Takes effect with the frame's commit.
    static void Acknowledge(int orderId);
    void AcknowledgeLast();
    bool ShowsSheet() const { return GetNode().ChildCount() > 0; }

private:
    void ShowSheet(int actionCode);
    void Settle(int actionCode, Outcome outcome);
    /// The order's id; nothing if it could not be stored.
    std::optional<int> PlaceOrder(int actionCode);
    Sequence OfferEach();
    void AnswerOrder(int flag, int actionCode, int orderId);

    std::set<int> ordersOfThisRun;
    std::optional<int> lastAnswered;
};
