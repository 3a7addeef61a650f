#include "engine/services/Localization.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/services/ContentError.h"
#include "engine/services/Resources.h"
#include "engine/text/Markup.h"

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>
#include <memory>

namespace engine {
namespace {

using Texts = Localization::Table;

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
Localization::Override override;
/// Read on first use.
std::optional<Texts> texts;
std::unique_ptr<icu::PluralRules> pluralRules;

/// Why a text cannot be shown as it stands: a character that draws nothing, a box for a missing glyph or text turned
/// about, as a NUL, a control or format character, a filler, a separator of lines or paragraphs, or one of no script;
/// or an accent or other mark set apart from its letter, which a label, drawing letter by letter, puts over the next
/// letter or alone. A line's end is a text's own: labels break there.
std::optional<std::string> CharacterProblem(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, length, character);
        if (character < 0) return "it is not UTF-8";
        if ((U_GET_GC_MASK(character) & U_GC_M_MASK) != 0)
            return fmt::format("it holds U+{:04X}, a mark set apart from its letter, which no label can place",
                               character);
        if (character == '\n') continue;
        // Those that a font draws as nothing wherever they stand, as a filler of Hangul, which is a letter.
        if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT))
            return fmt::format("it holds U+{:04X}, a character that no text of the game may hold", character);
        switch (u_charType(character)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_UNASSIGNED:
            return fmt::format("it holds U+{:04X}, a character that no text of the game may hold", character);
        default: break;
        }
    }
    return std::nullopt;
}

/// Whether a text, as it is read on screen, is blank: empty, spaces of any width, or colour tags around nothing.
bool ShowsNothing(std::string_view text) {
    return std::ranges::all_of(ParseMarkup(text), [](const Letter& letter) {
        return u_isUWhiteSpace(static_cast<UChar32>(letter.character)) != 0;
    });
}

/// Throws a ContentError that names the file, and the line and key where it can.
Texts ReadTexts(std::string_view name) {
    const std::string path = "text/" + std::string(name);
    const std::string file = Resources::FileOf(path, ".json").string();
    const std::optional<std::string> json = Resources::ReadText(path, ".json");
    if (!json) throw ContentError(Resources::Unreadable(path, ".json"));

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
    std::string problem;
    const std::optional<nlohmann::json> table = ReadJson<nlohmann::json>(*json, &problem, noteMember);
    if (!table) throw ContentError(file + ", " + problem);
    if (!table->is_object()) throw ContentError(file + " holds no object of texts by key");

    const std::vector<int> lines = JsonMemberLines(*json);
    const auto place = [&](size_t index) {
        return fmt::format("{}, line {}, key \"{}\"", file, index < lines.size() ? lines[index] : 0, keys[index]);
    };
    Texts read;
    for (size_t index = 0; index < keys.size(); ++index) {
        const nlohmann::json& text = values.at(index);
        if (!text.is_string())
            throw ContentError(fmt::format("{}: {} is not a text", place(index), Abridged(text.dump())));
        const std::string& shown = text.get_ref<const std::string&>();
        if (const std::optional<std::string> problem = CharacterProblem(shown))
            throw ContentError(fmt::format("{}: {}", place(index), *problem));
        if (const std::optional<std::string> problem = MarkupProblem(shown))
            throw ContentError(fmt::format("{}: {}", place(index), *problem));
        const int line = index < lines.size() ? lines[index] : 0;
        if (!read.emplace(keys[index], Localization::Entry{text.get<std::string>(), line}).second)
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

const char* LocaleOf(std::string_view name) {
    for (const auto& [known, code] : kLocales)
        if (known == name) return code;
    return "en";
}

/// The one source of plural rules, for play's choice of a form and for the start's check of the forms alike.
std::unique_ptr<icu::PluralRules> RulesOf(const char* code) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(code), status));
    if (U_FAILURE(status) || !rules) {
        // ICU always has rules of its own for the root, where every count is "other".
        status = U_ZERO_ERROR;
        rules.reset(icu::PluralRules::createDefaultRules(status));
    }
    return rules;
}

const icu::PluralRules& PluralRules() {
    if (!pluralRules) pluralRules = RulesOf(locale);
    return *pluralRules;
}

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string Encode(const icu::UnicodeString& text) {
    std::string encoded;
    return text.toUTF8String(encoded);
}

/// The rules' own samples of each category hold whole counts wherever the category has any, as "one" has 1, 21 and
/// 31 in Russian; "other" there has only fractions. Each sample is put to the rules again, as play would put it.
std::vector<Localization::CountedForm> FormsChosenBy(icu::PluralRules& rules) {
    std::vector<Localization::CountedForm> forms;
    for (const std::string_view category : Localization::kFormCategories) {
        const icu::UnicodeString keyword = Decode(category);
        UErrorCode status = U_ZERO_ERROR;
        double samples[64];
        const std::int32_t count =
            rules.getSamples(keyword, samples, static_cast<std::int32_t>(std::size(samples)), status);
        std::optional<std::int64_t> least;
        for (std::int32_t index = 0; U_SUCCESS(status) && index < count; ++index) {
            const double sample = samples[index];
            if (sample != std::floor(sample) || sample < 0 || sample > 1e15 || rules.select(sample) != keyword)
                continue;
            least = std::min(least.value_or(static_cast<std::int64_t>(sample)), static_cast<std::int64_t>(sample));
        }
        if (least) forms.push_back({std::string(category), *least});
    }
    return forms;
}

} // namespace

void Localization::SetLanguage(std::string_view name) {
    language = name;
    locale = LocaleOf(name);
    texts.reset();
    pluralRules.reset();
    ++revision;
}

void Localization::SetOverride(Override source) {
    override = std::move(source);
    // Labels that already show a text take it again.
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

Localization::Table Localization::Verify(std::string_view name) {
    return ReadTexts(name);
}

bool Localization::Has(std::string_view key) {
    return CurrentTexts().contains(key);
}

std::string Localization::Shown(std::string_view key) {
    if (override)
        if (std::optional<std::string> text = override(key); text && !text->empty()) return std::move(*text);
    return Own(key);
}

std::string Localization::Own(std::string_view key) {
    if (const auto found = CurrentTexts().find(key); found != CurrentTexts().end()) return found->second.text;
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

const std::vector<Localization::CountedForm>& Localization::CountedForms(std::string_view name) {
    static std::map<std::string, std::vector<CountedForm>, std::less<>> known;
    const std::string code = LocaleOf(name);
    if (const auto found = known.find(code); found != known.end()) return found->second;
    return known.emplace(code, FormsChosenBy(*RulesOf(code.c_str()))).first->second;
}

std::vector<std::string> Localization::Placeholders(std::string_view text) {
    std::vector<std::string> found;
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t at = 0; at < text.size(); ++at) {
        const char opening = text[at];
        if (opening != '_' && opening != '{') continue;
        size_t end = at + 1;
        while (end < text.size() && (opening == '_' ? isUpper(text[end]) : isDigit(text[end]))) ++end;
        const bool closed = end < text.size() && text[end] == (opening == '_' ? '_' : '}');
        if (!closed || (opening == '_' && end == at + 1)) continue;
        found.emplace_back(text.substr(at, end + 1 - at));
        at = end;
    }
    return found;
}

std::optional<std::string> Localization::CannotReplace(std::string_view text, std::string_view standIn) {
    std::vector<std::string> wanted = Placeholders(text);
    std::vector<std::string> given = Placeholders(standIn);
    std::ranges::sort(wanted);
    std::ranges::sort(given);
    const auto listed = [](const std::vector<std::string>& placeholders) {
        return placeholders.empty() ? std::string("none") : fmt::format("{}", fmt::join(placeholders, " and "));
    };
    if (const std::optional<std::string> problem = CharacterProblem(standIn)) return problem;
    // A button or a caption left blank, with nothing to tell what it does.
    if (ShowsNothing(standIn) && !ShowsNothing(text)) return "it shows nothing where the game's text shows something";
    if (given != wanted)
        return fmt::format("it has the placeholders {} where the game's text has {}", listed(given), listed(wanted));
    if (const std::optional<std::string> problem = MarkupProblem(standIn))
        return "it is marked up wrongly: " + *problem;
    return std::nullopt;
}

std::string Localization::ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string Localization::ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

} // namespace engine
