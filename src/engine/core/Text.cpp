/*
 * Trims, splits and replaces text, and parses numbers and booleans strictly, giving nothing for a
 * bad value instead of throwing. Trim returns a view into its argument, which must outlive it.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Turns down a number out of range, leftovers as in "12px", and the "inf" and "nan" that
    // from_chars accepts for floats.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty: "a," gives "a" and "", and an
    // empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!(text = Trim(text)).empty()) {
        // For the last word the search gives npos, and substr then takes all the rest.
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty pattern matches everywhere, so the loop below would never end.
    if (what.empty()) return text;
    // Steps past what was put in, so that replacing "a" with "aa" does not match its own result.
    for (size_t at = 0; (at = text.find(what, at)) != text.npos; at += with.size()) text.replace(at, what.size(), with);
    return text;
}

std::string ToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(std::string(Trim(text)));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

} // namespace engine
