#include "engine/services/ContentError.h"

#include <cstring>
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

std::map<std::string, int> JsonValueLines(std::string_view json) {
    struct Container {
        std::string pointer;
        bool object;
        int index = 0;
        std::string key;
    };
    std::map<std::string, int> lines;
    std::vector<Container> open;
    int line = 1;
    bool keyDue = false;
    // The end of the string that starts at `at`, on its closing quote.
    const auto stringEnd = [&](size_t at) {
        while (++at < json.size() && json[at] != '"')
            if (json[at] == '\\') ++at;
        return at;
    };
    for (size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '\n') ++line;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ':') continue;
        if (keyDue && c == '"') {
            const size_t end = stringEnd(at);
            open.back().key = std::string(json.substr(at + 1, end - at - 1));
            keyDue = false;
            at = end;
            continue;
        }
        if (c == ',') {
            if (open.empty()) continue;
            keyDue = open.back().object;
            ++open.back().index;
            continue;
        }
        if (c == ']' || c == '}') {
            if (!open.empty()) open.pop_back();
            keyDue = false;
            continue;
        }
        std::string pointer;
        if (!open.empty()) {
            const Container& owner = open.back();
            pointer = owner.pointer + "/" + (owner.object ? owner.key : std::to_string(owner.index));
        }
        lines.emplace(pointer, line);
        if (c == '[' || c == '{') {
            open.push_back({std::move(pointer), c == '{'});
            keyDue = c == '{';
        } else if (c == '"') {
            at = stringEnd(at);
        } else {
            while (at + 1 < json.size() && !std::strchr(",]} \t\r\n", json[at + 1])) ++at;
        }
    }
    return lines;
}

std::string Abridged(std::string_view value) {
    constexpr size_t kMostBytes = 40;
    if (value.size() <= kMostBytes) return std::string(value);
    size_t end = kMostBytes;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xc0) == 0x80) --end;
    return std::string(value.substr(0, end)) + "...";
}

std::optional<std::string> JsonNestingProblem(std::string_view json) {
    int line = 1;
    size_t lineStart = 0;
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '\n') {
            ++line;
            lineStart = at + 1;
        } else if (inString) {
            if (c == '\\') ++at;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{') && ++depth > kMostJsonNesting) {
            return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1) +
                   ": the value is nested more than " + std::to_string(kMostJsonNesting) + " deep";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

namespace {

/// How many bytes of `text` from `at` make one character of UTF-8; 0 where they make none.
size_t CharacterAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    const size_t length = lead < 0x80                    ? 1
                          : lead >= 0xc2 && lead <= 0xdf ? 2
                          : lead >= 0xe0 && lead <= 0xef ? 3
                          : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                         : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t next = at + 1; next < at + length; ++next)
        if ((byte(next) & 0xc0) != 0x80) return 0;
    return length;
}

std::string WithBrokenBytesWritten(std::string_view text) {
    std::string written;
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = CharacterAt(text, at)) {
            written += text.substr(at, length);
            at += length;
        } else {
            written += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[at++]));
        }
    }
    return written;
}

} // namespace

std::string JsonSyntaxProblem(std::string_view readersMessage) {
    static const std::regex place(R"(at line (\d+), column (\d+): (.*))");
    const std::string message = WithBrokenBytesWritten(readersMessage);
    std::smatch found;
    if (!std::regex_search(message, found, place)) return message;
    return "line " + found[1].str() + ", column " + found[2].str() + ": " + found[3].str();
}

} // namespace engine
