/*
 * Turns amounts, durations and integer lists into text, reads such lists back, and finds or
 * creates scene nodes. The functions keep no state of their own. GroupThousands reads the current
 * language on each call, so a string it has already returned keeps its old separator after a
 * switch.
 */
#include "data/Core.h"

#include "data/LanguageManager.h"
#include "engine/services/Localization.h"

#include <cmath>
#include <fmt/format.h>

namespace Core {
namespace {

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;

/// What a reader of the language takes for a thousands separator: "2,500", "2.500", "2 500". French and Russian set a
/// no-break space, which keeps an amount on one line; the typeface has no narrow one.
std::string_view ThousandsSeparator(LanguageManager::Locations language) {
    using enum LanguageManager::Locations;
    switch (language) {
    case English:
    case Japanese:
    case Korean:
    case ChineseSimplified:
    case ChineseTraditional: return ",";
    case Portuguese:
    case Spanish:
    case German:
    case Italian: return ".";
    case French:
    case Russian: return "\u00a0";
    }
    // A value that matches no case gets the comma.
    return ",";
}

} // namespace

// The unit is chosen before rounding, so 999999 stays in thousands and gives "1000.0K". Anything
// below 1000, negatives included, comes back as plain digits.
std::string ConvertIntToAbbreviatedString(int number, bool showDecimal) {
    if (number < kThousand) return std::to_string(number);
    const auto [unit, suffix] = number < kMillion ? std::pair(kThousand, 'K') : std::pair(kMillion, 'M');
    if (!showDecimal) return fmt::format("{}{}", number / unit, suffix);
    // The share is a float, as all balance arithmetic is, and its tenths are rounded from the value it holds: 1150 is
    // 1.1499999 thousands, "1.1K". Ten times a float is exact as a double, so a true half still goes to the even side.
    const float share = static_cast<float>(number) / static_cast<float>(unit);
    const auto tenths = static_cast<std::int64_t>(std::rint(static_cast<double>(share) * 10));
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
}

std::string AbbreviateDamage(int number) {
    // The tenths show only while the whole part is short: 19500 is "19.5K", 20000 is "20K",
    // 2500000 is "2.5M" and 10000000 is "10M". Exactly one million falls outside both ranges and
    // reads "1M".
    const bool isShort = number < 20 * kThousand || (number > kMillion && number < 10 * kMillion);
    return ConvertIntToAbbreviatedString(number, isShort);
}

std::string GroupThousands(std::int64_t number) {
    const std::string_view separator = ThousandsSeparator(LanguageManager::Language);
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid, even though a separator may
    // take more than one byte. Stopping at the first digit keeps a separator from following the
    // sign: -123456 becomes "-123,456", not "-,123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, separator);
    return text;
}

std::string MoneyPrice(std::int64_t price) {
    return LanguageManager::Get("price", {std::to_string(price)});
}

std::string ShortAmount(std::int64_t number) {
    static constexpr std::pair<std::uint64_t, char> kUnits[] = {
        {1'000'000'000, 'B'}, {kMillion, 'M'}, {kThousand, 'K'}};
    const auto held = static_cast<std::uint64_t>(number);
    // The size is negated as unsigned, because the lowest int64 has no positive counterpart.
    const std::uint64_t size = number < 0 ? 0 - held : held;
    // The units must run from largest to smallest, as the first that fits is taken.
    for (const auto& [unit, suffix] : kUnits)
        if (size >= unit) {
            // Integer division does the cutting: 12599 / 100 is 125, hence "12.5K".
            const std::uint64_t tenths = size / (unit / 10);
            return fmt::format("{}{}.{}{}", number < 0 ? "-" : "", tenths / 10, tenths % 10, suffix);
        }
    return std::to_string(number);
}

void SetAmountText(Label& label, const std::string& full, const std::string& shortened) {
    // The full text has to be set first, since the printed font size is then compared with the
    // label's own to see whether it shrank.
    label.SetText(full);
    if (label.Printed().fontSize < label.fontSize) label.SetText(shortened);
}

std::string TimerFromSeconds(int seconds) {
    constexpr int kHour = 3600, kDay = 24 * kHour;
    seconds = std::max(seconds, 0);
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    // Exactly two days still reads "48:00:00"; one second more gives "2:00:00:01".
    if (seconds > 2 * kDay) return fmt::format("{}:{:02}:{}", seconds / kDay, seconds % kDay / kHour, rest);
    return seconds >= kHour ? fmt::format("{}:{}", seconds / kHour, rest) : rest;
}

std::string HoursMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ToRoman(int number) {
    // Descending order with the subtractive pairs in their places lets the greedy loop work: 14
    // takes 10, then 4, and gives "X|V". Zero and negative numbers give an empty string.
    static constexpr std::pair<int, const char*> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "|X"},  {5, "V"},    {4, "|V"},  {1, "|"}};
    std::string text;
    for (const auto& [value, numeral] : kNumerals)
        for (; number >= value; number -= value) text += numeral;
    return text;
}

std::string ChangeFirstLetterToUppercase(std::string input) {
    if (input.empty()) return input;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Counting them in hands
    // ToUpper a whole letter, where a single byte would split an accented or Cyrillic one.
    const auto continuesLetter = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    size_t length = 1;
    while (length < input.size() && continuesLetter(input[length])) ++length;
    return Localization::ToUpper(input.substr(0, length)) + input.substr(length);
}

std::string ConvertIntArrayToString(const std::vector<int>& values) {
    return fmt::to_string(fmt::join(values, ","));
}

std::vector<int> GetIntArrayFromString(std::string_view data) {
    std::vector<int> values;
    // ConvertIntArrayToString writes an empty list as empty text, so this keeps the round trip
    // exact.
    if (data.empty()) return values;
    for (const std::string& part : Split(data, ',')) {
        const std::optional<int> value = ParseInt(part);
        if (!value) throw std::invalid_argument(fmt::format("'{}' is not a list of integers", data));
        values.push_back(*value);
    }
    return values;
}

// With duplicate names the first in depth-first order wins, so a match deep under an early child
// comes before a later child itself.
Ref<Node> FindObject(NodeArg parent, std::string_view name) {
    if (!parent || parent->name == name) return parent;
    for (const auto& child : parent->OwnedChildren())
        if (const Ref<Node> found = FindObject(*child, name)) return found;
    return {};
}

// The parent must exist, unlike in FindObject.
Ref<Sprite> CreateUIElement(std::string name, NodeArg parent, Vec2 position, bool localPos) {
    const Ref<Sprite> sprite = parent->AddChild<Sprite>(std::move(name));
    if (localPos)
        sprite->position = position;
    else
        sprite->SetWorldPosition(position);
    return sprite;
}

} // namespace Core
