/*
 * Reads JSON tables and values for callers that must cope with odd content. LoadArray fetches a
 * whole table, the IntOf family reads values with fallbacks, and NumberProblem tells what those
 * fallbacks would hide. The two line finders read the file again, so they suit error messages
 * rather than regular loading.
 */
#include "events/tables/GiftJson.h"

#include "engine/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/services/ContentError.h"
#include "engine/services/Resources.h"

namespace GiftJson {

namespace {

constexpr std::string_view kExtension = ".json";

} // namespace

Json Parse(std::string_view text) {
    return engine::ReadJson<Json>(text).value_or(Json::value_t::discarded);
}

int IntOf(const Json& value) {
    // A string is read without its quotes, since dump would keep them: 12 and "12" both give 12,
    // while null becomes the text null and gives 0.
    return ParseInt(value.is_string() ? value.get<std::string>() : value.dump()).value_or(0);
}

int IntAt(const Json& object, const std::string& key) {
    // The test must come first: indexing a const object with a missing key is undefined in this
    // library.
    return object.contains(key) ? IntOf(object[key]) : 0;
}

std::string TextAt(const Json& object, const std::string& key) {
    if (!object.contains(key)) return "";
    return object[key].is_string() ? object[key].get<std::string>() : object[key].dump();
}

std::string NumberProblem(const Json& object, const Number& number) {
    const std::string key(number.key);
    if (!object.contains(key)) return number.required ? "missing" : "";
    const Json& value = object[key];
    std::optional<std::int64_t> whole;
    if (value.is_number_integer()) whole = value.get<std::int64_t>();
    // An unsigned number passes the integer test above as well, but a huge one would wrap there:
    // 18446744073709551615 would become -1 and be called too small. Capping it at INT64_MAX
    // reports it as too large.
    if (value.is_number_unsigned())
        whole = static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT64_MAX));
    if (value.is_string()) whole = ParseInt(value.get<std::string>());
    if (!whole) return fmt::format("{} is not a whole number", value.dump());
    if (*whole < number.min) return fmt::format("{} is less than {}", value.dump(), number.min);
    if (*whole > number.max) return fmt::format("{} is more than {}", value.dump(), number.max);
    return "";
}

Json LoadArray(std::string_view path) {
    const std::string file = Resources::FileOf(path, kExtension).string();
    std::string problem;
    if (const std::optional<std::string> text = Resources::ReadText(path, kExtension); !text) {
        problem = Resources::Unreadable(path, kExtension);
    } else if (std::optional<Json> root = engine::ReadJson<Json>(*text, &problem); !root) {
        problem = file + ", " + problem;
    } else if (root->is_array()) {
        return std::move(*root);
    } else {
        problem = file + " holds no array of entries";
    }
    // All three failures meet here, so strict mode throws with the same text that is otherwise
    // logged.
    if (StrictContent::IsOn()) throw ContentError(problem);
    Log::Error(problem);
    return Json::array();
}

int LineOfEntry(std::string_view path, size_t index) {
    const std::vector<int> lines = JsonMemberLines(Resources::ReadText(path, kExtension).value_or(""));
    return index < lines.size() ? lines[index] : 0;
}

int LineOf(std::string_view path, std::string pointer) {
    const std::map<std::string, int> lines = JsonValueLines(Resources::ReadText(path, kExtension).value_or(""));
    // Drops the last step of the pointer until a line is known: /3/items/0 is followed by
    // /3/items, /3 and the empty pointer, which is the whole document. The pointer must be empty
    // or begin with a slash, or erase throws once no slash is left.
    for (;; pointer.erase(pointer.rfind('/'))) {
        if (const auto found = lines.find(pointer); found != lines.end()) return found->second;
        if (pointer.empty()) return 0;
    }
}

} // namespace GiftJson
