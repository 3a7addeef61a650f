#pragma once

#include "engine/Engine.h"

#include <concepts>
#include <initializer_list>

/// Chooses the interface language, and is the one way from a text key to the text shown.
class LanguageManager {
public:
    /// The names are also the stored preference values and the names of the text files.
    NAMED_MEMBER_ENUM(Locations, English, Portuguese, Spanish, French, German, Russian, Japanese, Korean,
                      ChineseSimplified, ChineseTraditional, Italian)

    static inline Locations Language = Locations::English;

    /// Takes up the language to start with.
    static void Setup();
    /// The player's choice. Screens show it once they have been loaded again.
    static void SetLanguage(Locations language);

    /// A value for one of a text's placeholders: a name, a word, or a whole number written out in digits with its
    /// thousands grouped as the language groups them, so that "x5,000" reads "x5.000" in German.
    struct Value {
        Value(std::string_view text) : text(text) {}
        Value(const std::string& text) : text(text) {}
        Value(const char* text) : text(text) {}
        template <std::integral Number>
            requires(!std::same_as<Number, bool> && !std::same_as<Number, char>)
        Value(Number number) : text(Digits(static_cast<std::int64_t>(number))) {}

        std::string text;

    private:
        static std::string Digits(std::int64_t number);
    };
    using Values = std::initializer_list<Value>;

    /// A remote text under the key, unless it is empty, wins over the game's own in every language.
    static std::string Get(std::string_view key);
    /// The text under `key` with its placeholders filled, as `Fill` does.
    static std::string Get(std::string_view key, Values values);
    /// The text with _X_, _Y_ and _Z_ taking the values in that order, wherever each stands: every language orders its
    /// own words round them. What a value holds is never read as a placeholder in turn.
    static std::string Fill(std::string_view text, Values values);
    /// The form of the counted text under `key` that agrees with `count`, as the language's plural rules choose, with
    /// the count as its _X_, its thousands grouped as every amount is, and `more` as its _Y_ and _Z_: "3 turns",
    /// "3ターン", "осталось 3 минуты".
    static std::string Count(std::string_view key, int count, Values more = {});

    /// The stored choice, or else the device's language, or else English.
    static Locations GetDeviceLanguageToUse();
    /// The code of the device's language, such as "de" or "zh-Hans", whatever the player chose.
    static std::string GetAbbbreviatedLanguage();
};
