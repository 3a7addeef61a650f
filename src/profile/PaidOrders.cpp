#include "profile/PaidOrders.h"

#include <algorithm>

namespace {

/// By key, the action id of each order delivered.
Preferences::SideTable Record() {
    return Preferences::SideTable("delivered", Preferences::SideTable::Owner::Player);
}

/// The keys that the game makes for orders that the store names no id for: "n1", "n2" and so on.
constexpr char kMadeKey = 'n';

std::vector<std::string> HeldKeys() {
    return Words(Preferences::GetString(PaidOrders::Key));
}

/// Store ids in the order they were given, then the keys that the game made, in the order it made them.
bool Older(const std::string& one, const std::string& other) {
    const auto rank = [](const std::string& key) {
        const bool made = !key.empty() && key.front() == kMadeKey;
        return std::pair(made, ParseInt(made ? std::string_view(key).substr(1) : key).value_or(0));
    };
    return rank(one) < rank(other);
}

} // namespace

std::string PaidOrders::KeyFor(std::optional<int> storeId) {
    if (storeId) return std::to_string(*storeId);
    int last = 0;
    const auto note = [&](std::string_view key) {
        if (!key.empty() && key.front() == kMadeKey) last = std::max(last, ParseInt(key.substr(1)).value_or(0));
    };
    for (const std::string& key : HeldKeys()) note(key);
    for (const auto& [key, actionId] : Record().Entries()) note(key);
    return fmt::format("{}{}", kMadeKey, last + 1);
}

bool PaidOrders::Holds(std::string_view key) {
    const std::vector<std::string> held = HeldKeys();
    return std::ranges::find(held, key) != held.end();
}

void PaidOrders::Delivered(const Order& order) {
    Record().Set(order.key, std::to_string(order.actionId));
    if (Holds(order.key)) return;
    const std::string held = Preferences::GetString(Key);
    Preferences::SetString(Key, held.empty() ? order.key : fmt::format("{} {}", held, order.key));
}

std::vector<PaidOrders::Order> PaidOrders::Owed() {
    std::vector<Order> owed;
    const std::vector<std::string> held = HeldKeys();
    for (const auto& [key, actionId] : Record().Entries()) {
        const std::optional<int> action = ParseInt(actionId);
        if (action && std::ranges::find(held, key) == held.end()) owed.push_back({key, *action});
    }
    std::ranges::sort(owed, Older, &Order::key);
    return owed;
}
