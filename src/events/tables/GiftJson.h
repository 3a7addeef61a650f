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
/// The array of a resource; one that is missing or no array is reported and gives an empty one, or throws a
/// ContentError under `StrictContent`.
Json LoadArray(std::string_view path);
/// The line of the file where entry `index` of the array begins, for a message; 0 if it has none.
int LineOfEntry(std::string_view path, size_t index);

} // namespace GiftJson
