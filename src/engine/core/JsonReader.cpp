#include "engine/core/JsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace engine {
namespace {

/// "line 2, column 112: the value is nested more than 100 deep" for a text that nests deeper than that, else nothing.
/// It counts brackets outside strings, which is the reader's nesting for as far as the text is JSON, and the reader
/// refuses the rest.
std::optional<std::string> NestingProblem(std::string_view json) {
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

/// "number overflow parsing '1e999'" from "[json.exception.out_of_range.406] number overflow parsing '1e999'".
std::string_view WithoutLibraryTag(std::string_view message) {
    const std::size_t tagEnd = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
    return tagEnd == std::string_view::npos ? message : message.substr(tagEnd + 2);
}

std::string SizeProblem(std::size_t bytes) {
    constexpr double kMegabyte = 1 << 20;
    return fmt::format("it is {:.1f} MB, larger than the {} MB that a JSON text may be", bytes / kMegabyte,
                       kMostJsonBytes >> 20);
}

} // namespace

template <class Json>
std::optional<Json> ReadJson(std::string_view text, std::string* problem, typename Json::parser_callback_t note) {
    std::string why;
    if (text.size() > kMostJsonBytes) {
        why = SizeProblem(text.size());
    } else if (std::optional<std::string> tooDeep = NestingProblem(text)) {
        why = std::move(*tooDeep);
    } else {
        try {
            return Json::parse(text, std::move(note));
        } catch (const typename Json::parse_error& error) {
            why = JsonSyntaxProblem(error.what());
        } catch (const typename Json::out_of_range& error) {
            // A number past what a double holds, as 1e999: the library tells it apart from a syntax error, and says
            // nothing of where it stands.
            why = JsonSyntaxProblem(WithoutLibraryTag(error.what()));
        }
    }
    if (problem) *problem = std::move(why);
    return std::nullopt;
}

template std::optional<nlohmann::json> ReadJson<nlohmann::json>(std::string_view, std::string*,
                                                                nlohmann::json::parser_callback_t);
template std::optional<nlohmann::ordered_json>
ReadJson<nlohmann::ordered_json>(std::string_view, std::string*, nlohmann::ordered_json::parser_callback_t);

std::string JsonSyntaxProblem(std::string_view readersMessage) {
    static const std::regex place(R"(at line (\d+), column (\d+): (.*))");
    const std::string message = WithBrokenBytesWritten(readersMessage);
    std::smatch found;
    if (!std::regex_search(message, found, place)) return message;
    return "line " + found[1].str() + ", column " + found[2].str() + ": " + found[3].str();
}

} // namespace engine
