// The stored preferences, and the profile among them.

#include "Command.h"
#include "engine/Engine.h"
#include "engine/core/JsonReader.h"
#include "profile/UserProfile.h"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

/// Before the first start there is none; the game gives the keys that a script does not set their defaults.
nlohmann::ordered_json StoredProfile() {
    std::string problem;
    std::optional<nlohmann::ordered_json> profile =
        ReadJson<nlohmann::ordered_json>(Preferences::GetString(UserProfile::UserKey, "{}"), &problem);
    if (!profile) throw Failure("the stored profile cannot be read: " + problem);
    return std::move(*profile);
}

std::string ProfileValue(const std::string& key) {
    const nlohmann::ordered_json profile = StoredProfile();
    if (!profile.contains(key)) throw Failure("the profile has no key " + key);
    return profile.at(key);
}

void SetProfileValue(const Arguments& a) {
    if (!UserProfile::IsStoredKey(a[0])) throw Failure("the profile has no key " + a[0]);
    nlohmann::ordered_json profile = StoredProfile();
    profile[a[0]] = a[1];
    Preferences::SetString(UserProfile::UserKey, profile.dump());
    // A script sets the player up as play would have left them, fewer heroes or none of the levels won as well: it is
    // damage only where the script damages the save.
    Preferences::TakeAsChosen();
}

/// Empty for one that is not stored.
std::string PreferenceValue(const std::string& key) {
    return Preferences::Describe(key).value_or("");
}

void SetPreference(const Arguments& a) {
    if (const std::optional<int> number = ParseInt(a[1]))
        Preferences::SetInt(a[0], *number);
    else
        Preferences::SetString(a[0], a[1]);
}

const CommandSet commands{
    {"profile KEY VALUE", Runs::BetweenLaunches, SetProfileValue,
     "between launches: set one key of the stored profile"},
    {"pref KEY VALUE", Runs::BetweenLaunches, SetPreference,
     "between launches: set a preference; an integer is stored as one"},
    {"gift KEY TEXT", Runs::BetweenLaunches, [](const Arguments& a) { UserProfile::setOtherLocalStorage(a[0], a[1]); },
     "between launches: set a stored state of the gift events: FirstPayData 2"},
    {"print profile KEY", Runs::Anywhere, [](const Arguments& a) { Print(ProfileValue(a[0])); },
     "one value of the stored profile"},
    {"print pref KEY", Runs::Anywhere, [](const Arguments& a) { Print(PreferenceValue(a[0])); },
     "a preference; empty if it is not stored"},
    {"expect profile KEY VALUE", Runs::Anywhere,
     [](const Arguments& a) { ExpectEqual(a[0], ProfileValue(a[0]), a[1]); }, "the stored profile has this value"},
    {"expect pref KEY VALUE", Runs::Anywhere,
     [](const Arguments& a) { ExpectEqual(a[0], PreferenceValue(a[0]), a[1]); }, "the preference has this value"},
    {"expect stored KEY TEXT", Runs::Anywhere,
     [](const Arguments& a) {
         if (PreferenceValue(a[0]).find(a[1]) == std::string::npos) throw Failure(a[0] + " does not hold that");
     },
     "the preference holds this text somewhere in it"},
};

} // namespace
} // namespace drive
