#pragma once

#include <string>

namespace engine {

/// What depends on the machine's or another named culture, not on the language chosen in the game.
struct Culture {
    /// The English name of the machine's language, such as "Chinese".
    static std::string SystemLanguage();
    /// `culture` is a tag such as "de-DE"; January is 1.
    static std::string ShortMonthName(const std::string& culture, int month);

    // Between UTF-8 and a character set such as "GBK". Empty for a set that is not known.
    static std::string Encode(std::string_view text, const std::string& characterSet);
    static std::string Decode(std::string_view bytes, const std::string& characterSet);
};

} // namespace engine
