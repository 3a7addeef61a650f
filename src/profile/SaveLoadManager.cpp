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
/// experience, and a player has come as far as the progress number says, and holds the levels won, the stars, the
/// heroes, the chapter rewards claimed and the total paid, which play never takes away: with fewer rewards claimed,
/// they could be claimed twice. One that the reader refuses holds nothing, which makes it damage that the store
/// takes from the last good copy, and says why.
Preferences::Standing HowFarIn(std::string_view text) {
    std::string problem;
    const Json profile = engine::ReadJson<Json>(text, &problem).value_or(Json::value_t::discarded);
    if (!profile.is_object()) return {.held = Preferences::Held::Nothing, .unreadable = problem};
    const auto textOf = [&](const char* key) {
        const auto found = profile.find(key);
        return found != profile.end() && found->is_string() ? found->get<std::string_view>() : std::string_view();
    };
    const auto number = [&](const char* key) { return ParseInt(textOf(key)).value_or(0); };
    const int level = number("xplevel"), xp = number("xp");
    if (level <= 1 && xp <= 0) return {Preferences::Held::NewPlayer};
    const auto [won, stars] = LevelsAndStarsIn(textOf("subLevels"));
    const auto [wonDark, starsDark] = LevelsAndStarsIn(textOf("subLevels_Dark"));
    const auto countOf = [&](const char* key) {
        const Json list = Read(textOf(key));
        return list.is_array() ? std::ssize(list) : 0;
    };
    return {Preferences::Held::Progress,
            std::int64_t{level} * kProgressPerLevel + xp,
            {{"levels won", won + wonDark},
             {"stars", stars + starsDark},
             {"heroes", countOf("heroProgress")},
             {"chapter rewards claimed", countOf("gemRewards") + countOf("gemRewards_dark")},
             {"total paid", number("totalPay")}}};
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

bool TextLacksPart(std::string_view text, std::string_view whole);

/// Within two values of one kind, a member or element that both hold and that lacks a part of the other's.
bool ValueLacksPart(const Json& value, const Json& whole) {
    if (value.is_string() && whole.is_string())
        return TextLacksPart(value.get<std::string_view>(), whole.get<std::string_view>());
    if (value.is_object() && whole.is_object()) {
        return std::ranges::any_of(whole.items(), [&](const auto& member) {
            const auto mine = value.find(member.key());
            return mine != value.end() && ValueLacksPart(*mine, member.value());
        });
    }
    if (value.is_array() && whole.is_array()) {
        for (std::size_t at = 0; at < value.size() && at < whole.size(); ++at)
            if (ValueLacksPart(value[at], whole[at])) return true;
    }
    return false;
}

/// A text stored with the profile, as the states of the gifts and the pass are, lacks a part of the other's where that
/// reads as JSON, a number or a text that holds JSON in turn, and this one does not: nested too deep, too large or
/// scribbled, it is what play can no longer read, and a reader would start that part again. Parts of another kind, as
/// a cleared state beside a full one, are play's own.
bool TextLacksPart(std::string_view text, std::string_view whole) {
    const std::optional<Json> other = engine::ReadJson<Json>(whole);
    if (!other) return false;
    const std::optional<Json> value = engine::ReadJson<Json>(text);
    return !value || ValueLacksPart(*value, *other);
}

/// The game stores every key of the profile each time, so one that lacks a key that another holds, and that this build
/// stores, has lost it; so has one with a value that cannot be read where the other's can, as a number made a word.
bool ProfileLacksPart(std::string_view text, std::string_view whole) {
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

/// Of the texts stored with the profile, those whose copy is a JSON object or array are weighed so; the others, as the
/// chests owed, are words of play's own.
bool LacksPart(std::string_view key, std::string_view text, std::string_view whole) {
    if (key == UserProfile::UserKey) return ProfileLacksPart(text, whole);
    const std::optional<Json> other = engine::ReadJson<Json>(whole);
    return other && other->is_structured() && TextLacksPart(text, whole);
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
