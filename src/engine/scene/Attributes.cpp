/*
 * Holds the attributes of one layout element as text and turns them into typed values when asked.
 * A lookup goes through Find, which marks the entry as read, and then to the Parse overload for
 * the wanted type; numbers are worked out by Calculator, and a failed Parse ends in a LayoutError
 * that names the origin. RequireAllRead relies on those marks, so it belongs after the last
 * lookup.
 */
#include "engine/scene/Attributes.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/scene/Screen.h"

#include <charconv>

namespace engine {
namespace {

/// Works out + - * / and brackets. Anything unreadable makes the result not-a-number.
class Calculator {
public:
    static float Evaluate(std::string_view text) {
        Calculator calculator(text);
        const float value = calculator.Sum();
        // Text left over spoils the whole value: "12px" reads 12, stops at "px" and gives NAN.
        return calculator.rest.empty() ? value : NAN;
    }

private:
    explicit Calculator(std::string_view text) : rest(text) {}

    bool Take(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // The sign is only looked at here and left for Factor to take, as part of the next product: in
    // "10-3*2" that product is -3 * 2 = -6, so the sum is 4.
    float Sum() {
        float value = Product();
        while (rest.starts_with('+') || rest.starts_with('-')) value += Product();
        return value;
    }

    float Product() {
        float value = Factor();
        while (true) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else
                return value;
        }
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('+')) return Factor();
        if (Take('W')) return Screen::Width();
        if (Take('H')) return Screen::Height();
        if (Take('(')) {
            const float value = Sum();
            return Take(')') ? value : NAN;
        }
        // On failure from_chars leaves `value` alone, so NAN stays and spreads through the rest of
        // the arithmetic. Where no number starts, nothing is taken from `rest` either.
        float value = NAN;
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return value;
    }

    std::string_view rest;
};

} // namespace

void Attributes::Set(std::string_view name, std::string value) {
    Set({std::string(name), std::move(value)});
}

void Attributes::Set(Entry entry) {
    // Comes before the check for an empty value, so setting an empty one removes what was there.
    // It also keeps names unique, which lets Find stop at the first match.
    std::erase_if(entries, [&](const Entry& known) { return known.name == entry.name; });
    entry.wasRead = false;
    if (!entry.value.empty()) entries.push_back(std::move(entry));
}

std::optional<std::string> Attributes::Place(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name != name) continue;
        if (entry.lacksParameter) return std::nullopt;
        if (!entry.place.empty()) return entry.place;
    }
    // Reached for an attribute that is not given, or one that was set without a place.
    return origin + ", " + std::string(name);
}

const std::string* Attributes::Find(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name != name) continue;
        // Has comes through here too, so merely asking whether an attribute is given counts as
        // reading it.
        entry.wasRead = true;
        return &entry.value;
    }
    return nullptr;
}

void Attributes::RequireAllRead() const {
    for (const Entry& entry : entries)
        if (!entry.wasRead) Fail("unknown attribute \"" + entry.name + "\"");
}

void Attributes::Fail(std::string_view problem) const {
    throw LayoutError(origin + ": " + std::string(problem));
}

bool Attributes::Parse(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool Attributes::Parse(const std::string& text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool Attributes::Parse(const std::string& text, int& value) {
    // The whole expression is worked out as a float before it is cut to an integer: "7/2*2" is 7,
    // not 6.
    const float number = Calculator::Evaluate(text);
    value = TruncateToInt(number);
    return std::isfinite(number);
}

bool Attributes::Parse(const std::string& text, float& value) {
    value = Calculator::Evaluate(text);
    return std::isfinite(value);
}

bool Attributes::Parse(const std::string& text, Vec2& value) {
    std::vector<float> numbers;
    if (!Parse(text, numbers) || numbers.empty() || numbers.size() > 2) return false;
    // A single number is both front and back, so "5" gives (5, 5).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Parse(const std::string& text, Color& value) {
    if (const std::optional<Color> color = Color::FromHex(text)) {
        value = *color;
        return true;
    }
    std::vector<float> channels;
    if (!Parse(text, channels) || channels.size() != 4) return false;
    value = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool Attributes::Parse(const std::string& text, std::vector<std::string>& value) {
    value = Words(text);
    return true;
}

bool Attributes::Parse(const std::string& text, const EnumTable& table, int& value) {
    const std::string wanted = ToLower(text);
    for (const EnumTable::Entry& entry : table.Entries()) {
        // Comparing the lengths first spares lower-casing names that cannot match.
        if (entry.name.size() != wanted.size() || ToLower(entry.name) != wanted) continue;
        value = entry.value;
        return true;
    }
    return false;
}

} // namespace engine
