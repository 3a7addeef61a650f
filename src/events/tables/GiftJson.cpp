#include "events/tables/GiftJson.h"

#include "engine/Engine.h"
#include "engine/services/Resources.h"

namespace GiftJson {

Json Parse(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

int IntOf(const Json& value) {
    return ParseInt(value.is_string() ? value.get<std::string>() : value.dump()).value_or(0);
}

int IntAt(const Json& object, const std::string& key) {
    return object.contains(key) ? IntOf(object[key]) : 0;
}

std::string TextAt(const Json& object, const std::string& key) {
    if (!object.contains(key)) return "";
    return object[key].is_string() ? object[key].get<std::string>() : object[key].dump();
}

Json LoadArray(std::string_view path) {
    try {
        const Json root = Json::parse(Resources::ReadText(path, ".json").value_or("null"));
        if (root.is_array()) return root;
        Log::Error(fmt::format("{} is missing or is not an array", path));
    } catch (const Json::exception& error) {
        Log::Error(fmt::format("{}: {}", path, error.what()));
    }
    return Json::array();
}

} // namespace GiftJson
