#include "engine/services/ContentError.h"

#include <regex>

namespace engine {

std::vector<int> JsonMemberLines(std::string_view json) {
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool inString = false;
    bool memberDue = false;
    for (size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '\n') ++line;
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (memberDue && depth == 1 && c != ']' && c != '}') lines.push_back(line);
        memberDue = false;
        if (c == '"') inString = true;
        if (c == '[' || c == '{') memberDue = ++depth == 1;
        if (c == ']' || c == '}') --depth;
        if (c == ',' && depth == 1) memberDue = true;
    }
    return lines;
}

std::string JsonSyntaxProblem(std::string_view readersMessage) {
    static const std::regex place(R"(at line (\d+), column (\d+): (.*))");
    const std::string message(readersMessage);
    std::smatch found;
    if (!std::regex_search(message, found, place)) return message;
    return "line " + found[1].str() + ", column " + found[2].str() + ": " + found[3].str();
}

} // namespace engine
