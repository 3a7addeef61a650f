#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Every JSON text that comes from outside the program is read here: the content, the profile and the other states in
// the save, the remote settings, the publisher's replies and what it stores. Copying, comparing, writing and reading a
// value out of the library's values recurse once for each level of nesting, so a value nested some hundred thousand
// deep ends the program on its first copy; the bounds below make every value that this reader gives safe for all of
// them, and there is no other way into such a value from outside.

/// The most that a JSON text nests its arrays and objects: far beyond the few levels of the game's own, and well within
/// what reading, writing and comparing values can take.
inline constexpr int kMostJsonNesting = 100;
/// The most bytes of a JSON text, that of a language's texts or a table of gifts: far beyond the game's largest, and
/// nothing that the game writes into its save comes near it.
inline constexpr std::size_t kMostJsonBytes = 2 << 20;

/// The one JSON value that `text` holds, or nothing where it holds none, is larger than `kMostJsonBytes` or nests
/// deeper than `kMostJsonNesting`; `problem`, when given, then says why, as "line 2, column 112: the value is nested
/// more than 100 deep". `note` sees each value as it is read, as the library's parser callback does.
template <class Json>
std::optional<Json> ReadJson(std::string_view text, std::string* problem = nullptr,
                             typename Json::parser_callback_t note = nullptr);

/// The number that `value` holds, as a T that can hold it; a fraction is cut off for a whole T. Nothing for a value
/// that is no number, or a number beyond T's range: the library's own conversion of such a number is undefined, or
/// wraps. Every number that a reader takes out of a value from outside is taken so. The caller includes the library's
/// header.
template <class T, class Json>
    requires std::is_arithmetic_v<T> && (!std::same_as<T, bool>)
std::optional<T> JsonNumber(const Json& value) {
    const auto within = [](auto number) -> std::optional<T> {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(number);
        else if (std::in_range<T>(number))
            return static_cast<T>(number);
        return std::nullopt;
    };
    if (value.is_number_unsigned()) return within(value.template get<std::uint64_t>());
    if (value.is_number_integer()) return within(value.template get<std::int64_t>());
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.template get<double>();
    if constexpr (std::is_floating_point_v<T>) {
        if (!(std::abs(number) <= std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(number);
    } else {
        // From the least T to one past the greatest, a power of two that a double holds exactly.
        const double whole = std::trunc(number);
        const double pastGreatest = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!(whole >= static_cast<double>(std::numeric_limits<T>::lowest()) && whole < pastGreatest))
            return std::nullopt;
        return static_cast<T>(whole);
    }
}

/// Reads the member `name` of `object`, where it has one that is not null, into `value`. Throws a runtime_error where
/// `object` is no object, and one that names the member where it is of another kind, or a number that `value` cannot
/// hold.
template <class T, class Json>
void ReadJsonMember(const Json& object, const char* name, T& value) {
    if (!object.is_object())
        throw std::runtime_error("a JSON object is needed where \"" + std::string(name) + "\" is looked for");
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return;
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        const std::optional<T> number = JsonNumber<T>(*member);
        if (!number) throw std::runtime_error("\"" + std::string(name) + "\" is not a number that it can be");
        value = *number;
    } else {
        try {
            member->get_to(value);
        } catch (const typename Json::exception& error) {
            throw std::runtime_error("\"" + std::string(name) + "\": " + error.what());
        }
    }
}

/// "line 3, column 5: syntax error while parsing object - unexpected '}'" from what the library's reader threw, or
/// "number overflow parsing '1e400'" where it names no place. A byte of what it quotes that is no UTF-8 is written as
/// \xFF, so that the sentence can be shown, and what follows the place is cut after 200 bytes, since it may quote a
/// string of the text that runs to megabytes.
std::string JsonSyntaxProblem(std::string_view readersMessage);

} // namespace engine
