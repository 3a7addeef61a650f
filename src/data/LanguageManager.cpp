#include "data/LanguageManager.h"

#include "engine/services/Localization.h"

#include <fmt/format.h>

#include <cstdlib>

using Locations = LanguageManager::Locations;

namespace {

constexpr std::string_view kPreferenceKey = "Language";

/// In the order of Locations.
constexpr std::array<std::string_view, 11> kAbbreviations{"en", "pt", "es",      "fr",      "de", "ru",
                                                          "ja", "ko", "zh-Hans", "zh-Hant", "it"};

/// The desktop's locale, such as "de_AT.UTF-8".
std::string_view DeviceLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
}

Locations DeviceLanguage() {
    const std::string_view locale = DeviceLocale();
    const std::string_view region = locale.substr(0, locale.find_first_of(".@"));
    if (region == "zh_CN" || region == "zh_SG") return Locations::ChineseSimplified;
    if (region == "zh_TW" || region == "zh_HK") return Locations::ChineseTraditional;
    const auto code = std::find(kAbbreviations.begin(), kAbbreviations.end(), region.substr(0, region.find('_')));
    return code == kAbbreviations.end() ? Locations::English : static_cast<Locations>(code - kAbbreviations.begin());
}

void Use(Locations language) {
    LanguageManager::Language = language;
    Localization::SetLanguage(ToString(language));
}

} // namespace

void LanguageManager::Setup() {
    // What the start left of the remote texts, each checked against the game's own, stands before every language.
    Localization::SetOverride([](std::string_view key) { return RemoteSettings::GetText(key); });
    Use(GetDeviceLanguageToUse());
}

void LanguageManager::SetLanguage(Locations language) {
    Use(language);
    Preferences::SetString(kPreferenceKey, ToString(language));
}

std::string LanguageManager::Get(std::string_view key) {
    return Localization::Shown(key);
}

std::string LanguageManager::GetCounted(std::string_view key, std::int64_t count) {
    return Get(Localization::CountedKey(key, count));
}

std::string LanguageManager::Count(std::int64_t count, std::string_view key) {
    // Chinese, Japanese and Korean write a count and its counter or unit as one word: 3回合, 3ターン, 3턴.
    const std::string_view locale = Localization::Locale();
    const bool joined = locale.starts_with("zh") || locale == "ja" || locale == "ko";
    return fmt::format("{}{}{}", count, joined ? "" : " ", GetCounted(key, count));
}

Locations LanguageManager::GetDeviceLanguageToUse() {
    const std::optional<Locations> stored = ParseEnum<Locations>(Preferences::GetString(kPreferenceKey));
    return stored && HasName(*stored) ? *stored : DeviceLanguage();
}

std::string LanguageManager::GetAbbbreviatedLanguage() {
    return std::string(kAbbreviations[ToInt(DeviceLanguage())]);
}
