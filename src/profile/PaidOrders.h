#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The paid orders whose goods have been delivered. The profile holds the keys of those whose goods it holds, stored
/// in the same commit as the goods; a record of its own, beside the preferences, holds every order delivered, and
/// outlives the profile's point in time. Where a mended save brings back a profile from before a delivery, the record
/// names the order that the profile lacks, and it is delivered again; one that the profile holds never is.
class PaidOrders {
public:
    struct Order {
        std::string key;
        int actionId = 0;
    };

    /// The preference that holds the keys of the orders whose goods the profile holds.
    static constexpr std::string_view Key = "paid_orders";

    /// The key of an order: the store's id where it gives one, and otherwise one that no delivered order has.
    static std::string KeyFor(std::optional<int> storeId);
    static bool Holds(std::string_view key);
    /// In the frame that credits its goods.
    static void Delivered(const Order& order);
    /// Those in the record whose goods the profile lacks, oldest first.
    static std::vector<Order> Owed();
};
