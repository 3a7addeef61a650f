#include "engine/services/Localization.h"

#include "engine/core/Log.h"
#include "engine/services/ContentError.h"
#include "engine/services/Resources.h"

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <fmt/format.h>
#include <map>
#include <memory>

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
std::unique_ptr<icu::PluralRules> pluralRules;

/// Throws a ContentError that names the file, and the line and key where it can.
Texts ReadTexts(std::string_view name) {
    const std::string path = "text/" + std::string(name);
    const std::string file = Resources::FileOf(path, ".json").string();
    const std::optional<std::string> json = Resources::ReadText(path, ".json");
    if (!json) throw ContentError(Resources::Unreadable(path, ".json"));

    if (const std::optional<std::string> problem = JsonNestingProblem(*json))
        throw ContentError(file + ", " + *problem);
    // The members in file order, with any repeats: a repeated key leaves only its last value in the object.
    std::vector<std::string> keys;
    std::vector<nlohmann::json> values;
    const auto noteMember = [&](int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (depth != 1) return true;
        if (event == Event::key) keys.push_back(parsed.get<std::string>());
        if (event == Event::value || event == Event::object_end || event == Event::array_end) values.push_back(parsed);
        return true;
    };
    nlohmann::json table;
    try {
        table = nlohmann::json::parse(*json, noteMember);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(file + ", " + JsonSyntaxProblem(error.what()));
    }
    if (!table.is_object()) throw ContentError(file + " holds no object of texts by key");

    const std::vector<int> lines = JsonMemberLines(*json);
    const auto place = [&](size_t index) {
        return fmt::format("{}, line {}, key \"{}\"", file, index < lines.size() ? lines[index] : 0, keys[index]);
    };
    Texts read;
    for (size_t index = 0; index < keys.size(); ++index) {
        const nlohmann::json& text = values.at(index);
        if (!text.is_string())
            throw ContentError(fmt::format("{}: {} is not a text", place(index), Abridged(text.dump())));
        if (!read.emplace(keys[index], text.get<std::string>()).second)
            throw ContentError(place(index) + ": the key is there twice");
    }
    return read;
}

const Texts& CurrentTexts() {
    if (!texts) {
        try {
            texts = ReadTexts(language);
        } catch (const ContentError& error) {
            Log::Fault(error.what());
            texts.emplace();
        }
    }
    return *texts;
}

const icu::PluralRules& PluralRules() {
    if (!pluralRules) {
        UErrorCode status = U_ZERO_ERROR;
        pluralRules.reset(icu::PluralRules::forLocale(icu::Locale(locale), status));
        if (U_FAILURE(status) || !pluralRules) {
            // ICU always has rules of its own for the root, where every count is "other".
            status = U_ZERO_ERROR;
            pluralRules.reset(icu::PluralRules::createDefaultRules(status));
        }
    }
    return *pluralRules;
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
    pluralRules.reset();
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

std::vector<std::string> Localization::Verify(std::string_view name) {
    std::vector<std::string> keys;
    for (auto& [key, text] : ReadTexts(name)) keys.push_back(key);
    return keys;
}

bool Localization::Has(std::string_view key) {
    return CurrentTexts().contains(key);
}

std::string Localization::Get(std::string_view key) {
    if (const auto found = CurrentTexts().find(key); found != CurrentTexts().end()) return found->second;
    Log::Missing("text", key);
    return std::string(key);
}

std::string Localization::PluralCategory(std::int64_t count) {
    return Encode(PluralRules().select(static_cast<double>(count)));
}

std::string Localization::CountedKey(std::string_view key, std::int64_t count) {
    std::string form = fmt::format("{}_{}", key, PluralCategory(count));
    return Has(form) ? form : std::string(key);
}

std::string Localization::ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string Localization::ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

} // namespace engine
