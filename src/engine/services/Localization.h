#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

    /// A text of a language's table, with the line of the file that it stands on.
    struct Entry {
        std::string text;
        int line = 0;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    /// Reads the table of a language as a switch to it would, and throws a ContentError that names the file, the line
    /// and the key of what is wrong with it. Gives its texts by key.
    static Table Verify(std::string_view name);

    static bool Has(std::string_view key);
    /// The language's own text for `key`, whatever an override gives: a screen shows `Shown` instead. A missing one is
    /// reported, and shows as the key itself.
    static std::string Own(std::string_view key);
    /// The text shown for `key`: the override's where it gives one, else the language's own. Labels given a key in
    /// their layout show this.
    static std::string Shown(std::string_view key);

    /// Texts that stand before those of every language, such as the ones that the game's remote settings give: a text
    /// for each key it replaces, and nothing (or an empty text) for the others.
    using Override = std::function<std::optional<std::string>(std::string_view key)>;
    static void SetOverride(Override source);

    /// The language's plural category for a count: "zero", "one", "two", "few", "many" or "other".
    static std::string PluralCategory(std::int64_t count);
    /// The key of a word shown after a count. A counted word keeps its "other" form under `key`, and each other form
    /// that its language needs under `key` + "_" + the category, such as "level_turns_few"; a form that the table
    /// lacks falls back to `key`.
    static std::string CountedKey(std::string_view key, std::int64_t count);

    /// A form other than "other" that a language's plural rules choose for some whole count, and the least such count.
    struct CountedForm {
        std::string category;
        std::int64_t count = 0;
    };
    /// By the rules that `CountedKey` follows for that language, so that a table that has exactly these forms of each
    /// counted word has the one that play takes for every count.
    static const std::vector<CountedForm>& CountedForms(std::string_view language);
    /// The plural categories that a counted word's forms are named after, but "other", which its own key holds.
    static constexpr std::string_view kFormCategories[] = {"zero", "one", "two", "few", "many"};

    /// What a text's reader fills in, "_X_" or "{0}", in order. Every text that stands for another, a language's for
    /// English's, a form for its word, a remote text for the game's, has the same.
    static std::vector<std::string> Placeholders(std::string_view text);
    /// Why `standIn` cannot take the place of `text`, as a remote text would: "it has the placeholders none where the
    /// game's text has _X_", its colour tags do not pair up, it holds a character that draws nothing or a box, as a
    /// NUL or a format character, which the texts of the files may not either, or it is blank, only spaces, where
    /// `text` is not. Nothing where it can.
    static std::optional<std::string> CannotReplace(std::string_view text, std::string_view standIn);

    /// Upper and lower case for any script; the same in every language.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

} // namespace engine
