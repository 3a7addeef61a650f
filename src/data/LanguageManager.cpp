/*
 * Picks the interface language and turns text keys into finished text. A start goes through Setup,
 * which takes the stored choice or the device's language, while a player's choice goes through
 * SetLanguage, which also stores it. Both end in Use, which keeps this class and Localization on
 * the same language. Texts come from Localization by key and then pass through Filled, which puts
 * the values in.
 */
#include "data/LanguageManager.h"

#include "data/Core.h"
#include "engine/services/Localization.h"

#include <cstdlib>
#include <span>

using Locations = LanguageManager::Locations;

namespace {

constexpr std::string_view kPreferenceKey = "Language";

/// In the order of Locations.
constexpr std::array<std::string_view, 11> kAbbreviations{"en", "pt", "es",      "fr",      "de", "ru",
                                                          "ja", "ko", "zh-Hans", "zh-Hant", "it"};

/// The desktop's locale, such as "de_AT.UTF-8".
std::string_view DeviceLocale() {
    // The order is that of POSIX, where LC_ALL overrules the rest. A variable that is set but
    // empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
}

Locations DeviceLanguage() {
    const std::string_view locale = DeviceLocale();
    const std::string_view region = locale.substr(0, locale.find_first_of(".@"));
    // The table's codes for Chinese name a script, which a locale does not, so the region has to
    // decide before the table is searched.
    if (region == "zh_CN" || region == "zh_SG") return Locations::ChineseSimplified;
    if (region == "zh_TW" || region == "zh_HK") return Locations::ChineseTraditional;
    const auto code = std::find(kAbbreviations.begin(), kAbbreviations.end(), region.substr(0, region.find('_')));
    // The position in the table is the enum value: "pt_BR" is cut to "pt", found at 1, and gives
    // Portuguese. A locale such as "C" is not found and gives English.
    return code == kAbbreviations.end() ? Locations::English : static_cast<Locations>(code - kAbbreviations.begin());
}

void Use(Locations language) {
    LanguageManager::Language = language;
    Localization::SetLanguage(ToString(language));
}

std::string Filled(std::string_view text, std::span<const LanguageManager::Value> values) {
    constexpr std::string_view kPlaceholders[] = {"_X_", "_Y_", "_Z_"};
    std::string filled;
    filled.reserve(text.size());
    while (!text.empty()) {
        const auto placeholder =
            std::ranges::find_if(kPlaceholders, [&](std::string_view name) { return text.starts_with(name); });
        const auto index = static_cast<size_t>(placeholder - std::begin(kPlaceholders));
        // A placeholder with no value stays in the text as written: with two values, "_Z_" has
        // index 2 and is copied character by character.
        if (placeholder != std::end(kPlaceholders) && index < values.size()) {
            filled += values[index].text;
            text.remove_prefix(placeholder->size());
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

} // namespace

void LanguageManager::Setup() {
    // What the start left of the remote texts, each checked against the game's own, stands before every language.
    Localization::SetOverride([](std::string_view key) { return RemoteSettings::GetText(key); });
    // Use rather than SetLanguage, so that the device's language is not stored as if the player
    // had chosen it.
    Use(GetDeviceLanguageToUse());
}

void LanguageManager::SetLanguage(Locations language) {
    Use(language);
    Preferences::SetString(kPreferenceKey, ToString(language));
}

std::string LanguageManager::Value::Digits(std::int64_t number) {
    return Core::GroupThousands(number);
}

std::string LanguageManager::Get(std::string_view key) {
    return Localization::Shown(key);
}

std::string LanguageManager::Get(std::string_view key, Values values) {
    return Fill(Get(key), values);
}

std::string LanguageManager::Fill(std::string_view text, Values values) {
    return Filled(text, {std::data(values), values.size()});
}

std::string LanguageManager::Count(std::string_view key, int count, Values more) {
    // The count goes in first because the position of a value decides its placeholder; `more` thus
    // begins at _Y_.
    std::vector<Value> values{Core::GroupThousands(count)};
    values.insert(values.end(), more.begin(), more.end());
    return Filled(Get(Localization::CountedKey(key, count)), values);
}

Locations LanguageManager::GetDeviceLanguageToUse() {
    const std::optional<Locations> stored = ParseEnum<Locations>(Preferences::GetString(kPreferenceKey));
    // A preference that is missing or names no language falls through to the device.
    return stored && HasName(*stored) ? *stored : DeviceLanguage();
}

std::string LanguageManager::GetAbbbreviatedLanguage() {
    return std::string(kAbbreviations[ToInt(DeviceLanguage())]);
}
