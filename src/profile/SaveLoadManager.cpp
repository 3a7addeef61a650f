#include "profile/SaveLoadManager.h"

#include "engine/core/JsonReader.h"
#include "profile/OwedChests.h"
#include "profile/PaidOrders.h"
#include "profile/UserProfile.h"
#include "profile/storage/ProfileFormat.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::int64_t kProgressPerLevel = 100'000;

using Json = nlohmann::json;

/// What the one reader makes of a profile's text: nothing, or no object, where it cannot be read.
Json Read(std::string_view text) {
    return engine::ReadJson<Json>(text).value_or(Json::value_t::discarded);
}

/// Nothing, with the reason logged, for a text that is not JSON.
std::optional<int> XPLevelIn(const std::string& save) {
    std::string problem;
    const std::optional<Json> profile = engine::ReadJson<Json>(save, &problem);
    if (!profile) {
        Log::Error(problem);
        return std::nullopt;
    }
    const auto level = profile->find("xplevel");
    return level != profile->end() && level->is_string() ? ParseInt(level->get<std::string>()).value_or(0) : 0;
}

/// The levels won and the stars of a campaign's text: each level is its stars and whether its drop is still there,
/// ",3,True_", and a stage's levels end at "/".
std::pair<std::int64_t, std::int64_t> LevelsAndStarsIn(std::string_view text) {
    std::int64_t won = 0, stars = 0;
    for (const std::string& level : Split(text, '_')) {
        const std::vector<std::string> fields = Split(level.substr(level.find_last_of('/') + 1), ',');
        const int count = fields.size() > 1 ? ParseInt(fields[1]).value_or(0) : 0;
        won += count > 0;
        stars += std::max(count, 0);
    }
    return {won, stars};
}

/// A profile is a JSON object, any key of which may be missing; a new player's is at the first level with no
/// experience, and a player has come as far as the progress number says, and holds the levels won, the stars and the
/// heroes that play never takes away. One that the reader refuses holds nothing, which makes it damage that the store
/// takes from the last good copy; why is said once.
Preferences::Standing HowFarIn(std::string_view text) {
    std::string problem;
    const Json profile = engine::ReadJson<Json>(text, &problem).value_or(Json::value_t::discarded);
    static std::string told;
    if (!problem.empty() && std::exchange(told, problem) != problem)
        Log::Warning("A stored profile cannot be read: " + problem);
    if (!profile.is_object()) return {Preferences::Held::Nothing};
    const auto textOf = [&](const char* key) {
        const auto found = profile.find(key);
        return found != profile.end() && found->is_string() ? found->get<std::string_view>() : std::string_view();
    };
    const auto number = [&](const char* key) { return ParseInt(textOf(key)).value_or(0); };
    const int level = number("xplevel"), xp = number("xp");
    if (level <= 1 && xp <= 0) return {Preferences::Held::NewPlayer};
    const auto [won, stars] = LevelsAndStarsIn(textOf("subLevels"));
    const auto [wonDark, starsDark] = LevelsAndStarsIn(textOf("subLevels_Dark"));
    const auto heroes = Read(textOf("heroProgress"));
    return {Preferences::Held::Progress,
            std::int64_t{level} * kProgressPerLevel + xp,
            {{"levels won", won + wonDark},
             {"stars", stars + starsDark},
             {"heroes", heroes.is_array() ? std::ssize(heroes) : 0}}};
}

/// The preferences that play stores in the same commit as the profile: its progress number, the states of the gift
/// events and the pass, the chests still owed, and the paid orders whose goods it holds.
bool StoredWithProfile(std::string_view key) {
    return key == SaveLoadManager::AndroidCloudProgressPrefix || key.starts_with(UserProfile::OtherUserKey) ||
           key == OwedChests::Key || key == PaidOrders::Key;
}

/// The keys of a profile's text whose values cannot be read, as a new one would start without them; the profile in
/// play is left as it is.
std::set<std::string, std::less<>> UnreadableKeysIn(std::string_view text) {
    const profile::State playing = profile::state;
    const bool purchased = UserProfile::BundlePurchased, purchasedDark = UserProfile::BundlePurchased_Dark;
    const profile::ReadReport report = profile::ReadProfile(std::string(text));
    profile::state = playing;
    UserProfile::BundlePurchased = purchased;
    UserProfile::BundlePurchased_Dark = purchasedDark;
    return {report.damaged.begin(), report.damaged.end()};
}

/// The game stores every key of the profile each time, so one that lacks a key that another holds, and that this build
/// stores, has lost it; so has one with a value that cannot be read where the other's can, as a number made a word.
bool LacksPart(std::string_view text, std::string_view whole) {
    const Json profile = Read(text);
    const Json other = Read(whole);
    if (!profile.is_object() || !other.is_object()) return false;
    for (const auto& [key, value] : other.items()) {
        if (UserProfile::IsStoredKey(key) && !profile.contains(key)) return true;
    }
    const auto unreadable = UnreadableKeysIn(text);
    if (unreadable.empty()) return false;
    const auto unreadableInWhole = UnreadableKeysIn(whole);
    return std::ranges::any_of(
        unreadable, [&](const std::string& key) { return other.contains(key) && !unreadableInWhole.contains(key); });
}

} // namespace

void SaveLoadManager::Save(std::string_view key, std::string value) {
    if (value.empty()) return Log::Warning("SAVE VALUE IS NULL OR EMPTY!!!");
    if (key.empty()) return Log::Warning("KEY VALUE IS NULL OR EMPTY!!!");
    Preferences::SetString(key, std::move(value));
    Preferences::SetInt(AndroidCloudProgressPrefix, SaturateToInt(GetProgressValue()));
}

std::string SaveLoadManager::Load(std::string_view key) {
    return Preferences::GetString(key);
}

void SaveLoadManager::KeepProfileWhole() {
    Preferences::KeepStateUnder(std::string(UserProfile::UserKey), HowFarIn, LacksPart, StoredWithProfile);
}

bool SaveLoadManager::IsNewBuild() {
    return !Preferences::HasKey(UserProfile::UserKey);
}

std::int64_t SaveLoadManager::GetProgressValue() {
    return UserProfile::XPLevel() * kProgressPerLevel + UserProfile::XP();
}

std::string SaveLoadManager::CrossTestSave(const std::string& cloudSave, const std::string& localSave) {
    if (cloudSave.empty()) return localSave;
    if (localSave.empty()) return cloudSave;
    const std::optional<int> cloudLevel = XPLevelIn(cloudSave);
    const std::optional<int> localLevel = XPLevelIn(localSave);
    if (!cloudLevel || !localLevel) {
        Log::Warning((cloudLevel ? "LOCAL PARSING PROBLEM: " : "CLOUD PARSING PROBLEM: ") + cloudSave);
        return cloudSave;
    }
    return *cloudLevel > *localLevel ? cloudSave : localSave;
}
