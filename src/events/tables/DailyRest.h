#pragma once

#include <string_view>

/// The pause of an offer from its purchase until the local date changes, kept beside the profile under two keys.
struct DailyRest {
    /// A flag that was never written is written as open.
    bool IsOpen() const;
    /// 1 is open, 0 is resting.
    void SetFlag(int value) const;
    void StampPurchase() const;
    /// Reopens a resting offer on any other local date than that of its purchase, and tells whether it did.
    bool EndIfDayTurned() const;
    void Clear() const;

    std::string_view flagKey;
    std::string_view timeKey;
};
