#include "engine/services/Localization.h"

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>

namespace engine {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

constexpr std::pair<std::string_view, const char*> kLocales[] = {
    {"English", "en"},
    {"ChineseSimplified", "zh_Hans"},
    {"ChineseTraditional", "zh_Hant"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"German", "de"},
    {"French", "fr"},
    {"Spanish", "es"},
    {"Portuguese", "pt"},
    {"Italian", "it"},
    {"Russian", "ru"},
};

std::string language = "English";
const char* locale = "en";
int revision = 0;
/// Read on first use.
std::optional<Texts> texts;

Texts ReadTexts() {
    const std::string path = "text/" + language;
    const std::optional<std::string> json = Resources::ReadText(path, ".json");
    if (!json) {
        Log::Missing("text table", path);
        return {};
    }
    Texts read;
    Guarded(path + ".json", [&] { nlohmann::json::parse(*json).get_to(read); });
    return read;
}

const Texts& CurrentTexts() {
    if (!texts) texts = ReadTexts();
    return *texts;
}

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string Encode(const icu::UnicodeString& text) {
    std::string encoded;
    return text.toUTF8String(encoded);
}

} // namespace

void Localization::SetLanguage(std::string_view name) {
    language = name;
    locale = "en";
    for (const auto& [known, code] : kLocales)
        if (known == name) locale = code;
    texts.reset();
    ++revision;
}

const std::string& Localization::Language() {
    return language;
}

const char* Localization::Locale() {
    return locale;
}

int Localization::Revision() {
    return revision;
}

bool Localization::Has(std::string_view key) {
    return CurrentTexts().contains(key);
}

std::string Localization::Get(std::string_view key) {
    if (const auto found = CurrentTexts().find(key); found != CurrentTexts().end()) return found->second;
    Log::Missing("text", key);
    return std::string(key);
}

std::string Localization::ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string Localization::ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

} // namespace engine
