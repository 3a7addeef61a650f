/*
 * Uses ICU to name languages and months and to convert text between UTF-8 and a named character
 * set. Text passes through ICU's UTF-16 strings on the way.
 */
#include "engine/services/Culture.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

namespace engine {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

std::string Culture::SystemLanguage() {
    icu::UnicodeString name;
    return ToUtf8(icu::Locale::getDefault().getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string Culture::ShortMonthName(const std::string& culture, int month) {
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(icu::Locale::createCanonical(culture.c_str()), status);
    if (U_FAILURE(status)) return {};
    int32_t count = 0;
    // The standalone form is the one for a month named by itself, which in some languages differs
    // from the one within a date.
    const icu::UnicodeString* names = symbols.getMonths(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
    // Months count from 1 and the array from 0, so 12 reads `names[11]`; 0 or 13 gives an empty
    // string.
    return month >= 1 && month <= count ? ToUtf8(names[month - 1]) : "";
}

std::string Culture::Encode(std::string_view text, const std::string& characterSet) {
    const auto letters = icu::UnicodeString::fromUTF8(text);
    // Without a buffer, `extract` only returns the number of bytes needed; the second call fills
    // them in.
    std::string bytes(letters.extract(0, letters.length(), nullptr, 0, characterSet.c_str()), '\0');
    letters.extract(0, letters.length(), bytes.data(), bytes.size(), characterSet.c_str());
    return bytes;
}

std::string Culture::Decode(std::string_view bytes, const std::string& characterSet) {
    return ToUtf8(icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), characterSet.c_str()));
}

} // namespace engine
