#include "events/tables/GiftJson.h"

#include "engine/Engine.h"
#include "engine/services/ContentError.h"
#include "engine/services/Resources.h"

namespace GiftJson {

namespace {

constexpr std::string_view kExtension = ".json";

} // namespace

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
    const std::string file = Resources::FileOf(path, kExtension).string();
    std::string problem;
    if (const std::optional<std::string> text = Resources::ReadText(path, kExtension); !text) {
        problem = Resources::Unreadable(path, kExtension);
    } else if (const std::optional<std::string> tooDeep = JsonNestingProblem(*text)) {
        problem = file + ", " + *tooDeep;
    } else {
        try {
            const Json root = Json::parse(*text);
            if (root.is_array()) return root;
            problem = file + " holds no array of entries";
        } catch (const Json::parse_error& error) {
            problem = file + ", " + JsonSyntaxProblem(error.what());
        }
    }
    if (StrictContent::IsOn()) throw ContentError(problem);
    Log::Error(problem);
    return Json::array();
}

int LineOfEntry(std::string_view path, size_t index) {
    const std::vector<int> lines = JsonMemberLines(Resources::ReadText(path, kExtension).value_or(""));
    return index < lines.size() ? lines[index] : 0;
}

} // namespace GiftJson
