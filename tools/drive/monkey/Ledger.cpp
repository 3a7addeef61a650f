/*
 * Finds payments by comparing the profile text stored now with the text seen at the previous
 * check. Purses that fell are set back to their old balance in the parsed copy, and if the two
 * profiles are then equal, nothing was received for the price. Rises in other purses stay in and
 * count as goods.
 */
#include "monkey/Ledger.h"

#include "Command.h"
#include "app/StateManager.h"
#include "engine/core/JsonReader.h"
#include "engine/services/Preferences.h"
#include "profile/UserProfile.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using Json = nlohmann::json;

constexpr const char* kPurses[] = {"gold",    "darkgold",     "gems",      "arenaCoins",   "keys",
                                   "gemKeys", "superGemKeys", "dark_keys", "dark_gemKeys", "dark_superGemKeys"};

/// The profile as the game stored it, which it always reads back.
Json Stored(std::string_view text) {
    std::string problem;
    std::optional<Json> profile = engine::ReadJson<Json>(text, &problem);
    if (!profile) throw Failure("the stored profile cannot be read: " + problem);
    return std::move(*profile);
}

// A balance may be stored as a string or as a number; a missing key throws.
int Balance(const Json& profile, const char* key) {
    const Json& value = profile.at(key);
    return value.is_string() ? ToInteger(value.get<std::string>()) : value.get<int>();
}

} // namespace

void Ledger::Check() {
    std::string current = Preferences::GetString(UserProfile::UserKey);
    if (current == previous) return;
    const std::string older = std::exchange(previous, std::move(current));
    // With no profile on one side, as at the first check, there is nothing to compare, and the
    // current text just becomes the baseline.
    if (older.empty() || previous.empty()) return;

    const Json before = Stored(older);
    Json after = Stored(previous);
    std::string paid;
    for (const char* purse : kPurses) {
        if (Balance(after, purse) < 0) throw Failure(fmt::format("the balance of {} is negative", purse));
        if (Balance(after, purse) >= Balance(before, purse)) continue;
        paid += fmt::format(" {} {}", Balance(before, purse) - Balance(after, purse), purse);
        // If gold goes from 500 to 300, `paid` gets " 200 gold" and gold returns to 500; a gem
        // gained meanwhile still makes the profiles differ.
        after[purse] = before[purse];
    }

    // A revival is the one thing sold that is never stored.
    if (!paid.empty() && after == before && StateManager::ScreenState != Enums::ScreenState::Gameplay)
        throw Failure(fmt::format("paid{} in {}, and nothing else was stored in that frame", paid,
                                  ToString(StateManager::ScreenState)));
}

} // namespace drive
