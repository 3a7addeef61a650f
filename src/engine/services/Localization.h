#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The interface's texts in the current language, from content/text/<Language>.json.
class Localization {
public:
    /// Switches to the table with this name, such as "English" or "ChineseSimplified". Labels that were given a key
    /// follow. Until the first call the language is "English".
    static void SetLanguage(std::string_view name);
    static const std::string& Language();
    /// The language's ICU locale, such as "de" or "zh_Hant".
    static const char* Locale();
    /// Changes whenever the language does, for those who cache something that depends on it.
    static int Revision();

    /// Reads the table of a language as a switch to it would, and throws a ContentError that names the file, the line
    /// and the key of what is wrong with it. Gives its keys, sorted.
    static std::vector<std::string> Verify(std::string_view name);

    static bool Has(std::string_view key);
    /// The text for `key`. A missing one is reported, and shows as the key itself.
    static std::string Get(std::string_view key);

    /// The language's plural category for a count: "zero", "one", "two", "few", "many" or "other".
    static std::string PluralCategory(std::int64_t count);
    /// The key of a word shown after a count. A counted word keeps its "other" form under `key`, and each other form
    /// that its language needs under `key` + "_" + the category, such as "level_turns_few"; a form that the table
    /// lacks falls back to `key`.
    static std::string CountedKey(std::string_view key, std::int64_t count);

    /// Upper and lower case for any script; the same in every language.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

} // namespace engine
