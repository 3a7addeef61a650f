#include "profile/SaveLoadManager.h"

#include "profile/UserProfile.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::int64_t kProgressPerLevel = 100'000;

/// Nothing, with the reason logged, for a text that is not JSON.
std::optional<int> XPLevelIn(const std::string& save) {
    try {
        const auto profile = nlohmann::json::parse(save);
        const auto level = profile.find("xplevel");
        return level != profile.end() && level->is_string() ? ParseInt(level->get<std::string>()).value_or(0) : 0;
    } catch (const nlohmann::json::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

/// A profile is a JSON object, any key of which may be missing; a new player's is at the first level with no
/// experience.
Preferences::Held HowFarIn(std::string_view text) {
    const auto profile = nlohmann::json::parse(text, nullptr, false);
    if (!profile.is_object()) return Preferences::Held::Nothing;
    const auto number = [&](const char* key) {
        const auto found = profile.find(key);
        return found != profile.end() && found->is_string() ? ParseInt(found->get<std::string>()).value_or(0) : 0;
    };
    return number("xplevel") <= 1 && number("xp") <= 0 ? Preferences::Held::NewPlayer : Preferences::Held::Progress;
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
    Preferences::KeepStateUnder(std::string(UserProfile::UserKey), HowFarIn);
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
