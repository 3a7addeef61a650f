#pragma once

#include <nlohmann/json.hpp>

/// The lenient reading that the gift tables and their stored states share.
namespace GiftJson {

using Json = nlohmann::ordered_json;

/// Never throws: what is not JSON gives a value that is neither an object nor an array.
Json Parse(std::string_view text);
/// An integer, bare or in quotes. Anything else reads 0.
int IntOf(const Json& value);
/// 0 too when there is no such key, or no object.
int IntAt(const Json& object, const std::string& key);
std::string TextAt(const Json& object, const std::string& key);
/// A number that a table may hold under a key, and its bounds.
struct Number {
    std::string_view key;
    int min;
    int max;
    bool required = false;
};
/// Why what `object` holds under the number's key is not a whole number, bare or in quotes, in its bounds; empty if
/// it is, or if it is missing and not required.
std::string NumberProblem(const Json& object, const Number& number);

/// The array of a resource; one that is missing or no array is reported and gives an empty one, or throws a
/// ContentError under `StrictContent`.
Json LoadArray(std::string_view path);
/// The line of the file where entry `index` of the array begins, for a message; 0 if it has none.
int LineOfEntry(std::string_view path, size_t index);
/// The line of the file where the value at the JSON pointer begins, or else the nearest value that holds it, for a
/// message; 0 if there is none.
int LineOf(std::string_view path, std::string pointer);

} // namespace GiftJson
