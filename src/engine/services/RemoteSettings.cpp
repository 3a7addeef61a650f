/*
 * Holds one process-wide map of JSON values that a load replaces as a whole, and answers typed
 * questions from it. The typed getters and `HasKey` go through `Lookup`, which also records the
 * key as asked; `Written`, `Refuse` and `Keys` read the map directly and leave no such trace. A
 * refused value turns to null in place, so later typed reads take the fallback until the next
 * load.
 */
#include "engine/services/RemoteSettings.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/services/Resources.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {
namespace {

/// Of a value written into a message.
constexpr size_t kMostShownBytes = 60;
constexpr size_t kMostShownMembers = 8;

using Json = nlohmann::json;
std::map<std::string, Json, std::less<>> values;
/// The keys that something has asked for since the values were loaded, and those of them that it refused.
std::set<std::string, std::less<>> asked;
std::set<std::string, std::less<>> refused;

// The pointer leads into `values` and holds until the next load clears the map. Only a key that is
// present is recorded, so `WasAsked` stays false for one that was looked up in vain.
const Json* Lookup(std::string_view key) {
    auto found = values.find(key);
    if (found == values.end()) return nullptr;
    asked.emplace(key);
    return &found->second;
}

template <class Number>
Number NumberOr(std::string_view key, Number fallback) {
    const std::optional<double> value = RemoteSettings::GetNumber(key);
    // Checked before the cast, since converting a double beyond the target's range is undefined.
    // For int, 2.9 gives 2, while 3000000000 gives the fallback, and so does -2147483648, as the
    // bound is the same on both sides.
    const bool fits = value && std::abs(*value) <= std::numeric_limits<Number>::max();
    return fits ? static_cast<Number>(*value) : fallback;
}

/// Cut at a whole character.
std::string Shortened(std::string text) {
    if (text.size() <= kMostShownBytes) return text;
    // Steps back while the first byte cut off continues a UTF-8 character: with a two-byte one at
    // bytes 59 and 60, the cut moves from 60 to 59.
    size_t end = kMostShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "…";
}

} // namespace

void RemoteSettings::Load(const std::filesystem::path& dataDir) {
    std::string problem;
    const std::optional<std::string> text = ReadPlainFile(dataDir / FileName, kMostJsonBytes, problem);
    if (!problem.empty()) Log::Warning(fmt::format("{} is ignored: {}", FileName, problem));
    // A file without text loads as an empty object, so the old values go and listeners are still
    // told, with no second warning.
    LoadFromText(text.value_or("{}"));
}

void RemoteSettings::LoadFromText(std::string_view json) {
    values.clear();
    asked.clear();
    refused.clear();
    std::string problem;
    if (std::optional<Json> object = ReadJson<Json>(json, &problem); !object)
        Log::Warning(fmt::format("{} is ignored: {}", FileName, problem));
    else if (!object->is_object())
        Log::Warning(fmt::format("{} is ignored: it is not a JSON object", FileName));
    else
        for (auto& [key, value] : object->items()) values[key] = std::move(value);
    // Raised after a failed parse too, as the old values are gone by then.
    Updated.Raise();
}

void RemoteSettings::Clear() {
    LoadFromText("{}");
}

bool RemoteSettings::HasKey(std::string_view key) {
    return Lookup(key);
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    return NumberOr(key, fallback);
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) {
    return NumberOr(key, fallback);
}

std::optional<double> RemoteSettings::GetNumber(std::string_view key) {
    const Json* value = Lookup(key);
    return value && value->is_number() ? std::optional(value->get<double>()) : std::nullopt;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
    const Json* value = Lookup(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::optional<std::string> RemoteSettings::GetText(std::string_view key) {
    const Json* value = Lookup(key);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    // An empty text that is stored is returned as it is; only a missing key or another kind gives
    // the fallback.
    return GetText(key).value_or(std::string(fallback));
}

std::string RemoteSettings::Written(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return {};
    const Json& value = found->second;
    // A plain value passes as flat. An array of eight numbers is written out, one of nine becomes
    // "[…]".
    const bool flat = value.size() <= kMostShownMembers &&
                      std::ranges::none_of(value, [](const Json& member) { return member.is_structured(); });
    if (value.is_structured() && !flat) return value.is_array() ? "[…]" : "{…}";
    return Shortened(value.dump());
}

void RemoteSettings::Refuse(std::string_view key, std::string_view why) {
    // The key stays in the map with null, so `HasKey` and `Keys` still give it, and `Written`
    // gives "null" from then on: a message that quotes the value must take it first.
    if (refused.emplace(key).second) Log::Warning(fmt::format("The remote setting {} is refused: {}", key, why));
    // What is refused is not used later either, whoever asks.
    if (const auto found = values.find(key); found != values.end()) found->second = nullptr;
}

std::vector<std::string> RemoteSettings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

bool RemoteSettings::WasAsked(std::string_view key) {
    return asked.contains(key);
}

} // namespace engine
