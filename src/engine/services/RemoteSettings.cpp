#include "engine/services/RemoteSettings.h"

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/services/Resources.h"

#include <cmath>
#include <fmt/core.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

namespace engine {
namespace {

constexpr const char* kFileName = "remote-settings.json";
/// Several times all the tables and texts that it could replace.
constexpr std::uintmax_t kMostBytes = 4 << 20;

using Value = std::variant<bool, double, std::string>;
std::map<std::string, Value, std::less<>> values;

template <class T>
const T* Lookup(std::string_view key) {
    auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

template <class Number>
Number NumberOr(std::string_view key, Number fallback) {
    const double* value = Lookup<double>(key);
    const bool fits = value && std::abs(*value) <= std::numeric_limits<Number>::max();
    return fits ? static_cast<Number>(*value) : fallback;
}

void Take(const nlohmann::json& object) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (value.is_number()) values[key] = value.get<double>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
}

} // namespace

void RemoteSettings::Load(const std::filesystem::path& dataDir) {
    std::string problem;
    const std::optional<std::string> text = ReadPlainFile(dataDir / kFileName, kMostBytes, problem);
    if (!problem.empty()) Log::Warning(fmt::format("{} is ignored: {}", kFileName, problem));
    LoadFromText(text.value_or("{}"));
}

void RemoteSettings::LoadFromText(std::string_view json) {
    values.clear();
    try {
        const auto object = nlohmann::json::parse(json);
        if (object.is_object()) {
            Take(object);
        } else {
            Log::Warning(fmt::format("{} is ignored: it is not a JSON object", kFileName));
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Warning(fmt::format("{} is ignored: {}", kFileName, error.what()));
    }
    Updated.Raise();
}

void RemoteSettings::Clear() {
    LoadFromText("{}");
}

bool RemoteSettings::HasKey(std::string_view key) {
    return values.contains(key);
}

int RemoteSettings::GetInt(std::string_view key, int fallback) {
    return NumberOr(key, fallback);
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) {
    return NumberOr(key, fallback);
}

std::optional<double> RemoteSettings::GetNumber(std::string_view key) {
    const double* value = Lookup<double>(key);
    return value ? std::optional(*value) : std::nullopt;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
    const bool* value = Lookup<bool>(key);
    return value ? *value : fallback;
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Lookup<std::string>(key);
    return value ? *value : std::string(fallback);
}

} // namespace engine
