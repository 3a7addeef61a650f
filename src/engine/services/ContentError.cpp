/*
 * Finds the lines on which the parts of a JSON text begin, and shortens values for messages. Both
 * scanners go through the bytes once, without building a document, and rely on the text being
 * sound. They step over strings, so that brackets and commas inside them do not count as
 * structure.
 */
#include "engine/services/ContentError.h"

#include <cstring>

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
            // Skipping the escaped character keeps \" from ending the string.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // A member is noted at its first byte, so "[", "1," and "2]" on three lines give 2 and 3.
        // A closing bracket here means an empty container or no further member.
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
            // An empty object closes with its key still due, which would make the next string pass
            // for a key.
            keyDue = false;
            continue;
        }
        std::string pointer;
        if (!open.empty()) {
            const Container& owner = open.back();
            // {"a": [5, 6]} gives "", "/a", "/a/0" and "/a/1". `owner` points into `open`, so it
            // must not be used after the push below.
            pointer = owner.pointer + "/" + (owner.object ? owner.key : std::to_string(owner.index));
        }
        // For a repeated key `emplace` keeps the first line.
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
    // `end` is the first byte left out. While that is a UTF-8 continuation byte, the cut would
    // split a character: one of three bytes that starts at 39 moves the cut from 40 back to 39.
    size_t end = kMostBytes;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xc0) == 0x80) --end;
    return std::string(value.substr(0, end)) + "...";
}

} // namespace engine
