#pragma once

#include "engine/Engine.h"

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

    /// A remote text under the key, unless it is empty, wins over the game's own in every language.
    static std::string Get(std::string_view key);
    /// The word under `key` in the form that agrees with the count before it, as the language's plural rules choose.
    static std::string GetCounted(std::string_view key, std::int64_t count);
    /// The count and its word, as in "3 turns" or "3ターン".
    static std::string Count(std::int64_t count, std::string_view key);

    /// The stored choice, or else the device's language, or else English.
    static Locations GetDeviceLanguageToUse();
    /// The code of the device's language, such as "de" or "zh-Hans", whatever the player chose.
    static std::string GetAbbbreviatedLanguage();
};
