#include "engine/core/JsonReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

std::string SizeProblem(std::size_t bytes) {
    constexpr double kMegabyte = 1 << 20;
    return fmt::format("it is {:.1f} MB, larger than the {} MB that a JSON text may be", bytes / kMegabyte,
                       kMostJsonBytes >> 20);
}

/// `text` from `at` on, past the digits there, which it gives; nothing where it has none.
std::optional<std::string_view> DigitsAt(std::string_view text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return std::nullopt;
    return text.substr(start, at - start);
}

/// The most of what the library quotes that a problem repeats: the place is what finds the fault, and the whole of a
/// long text quoted back would fill the log with the file itself.
constexpr size_t kMostQuotedBytes = 200;

/// `problem` cut after `kMostQuotedBytes`, at the end of a character, with "..." where it was cut.
std::string Shortened(std::string_view problem) {
    if (problem.size() <= kMostQuotedBytes) return std::string(problem);
    size_t end = kMostQuotedBytes;
    while (end > 0 && (static_cast<unsigned char>(problem[end]) & 0xc0) == 0x80) --end;
    return std::string(problem.substr(0, end)) + "...";
}

/// "line 3, column 5: ..." from the first "at line 3, column 5: ..." of the library's message. Read by hand, not with
/// a regular expression: the standard library's matches one character per level of recursion, and the message quotes
/// the text it stopped in, which may be a string of two megabytes.
std::optional<std::string> PlacedProblem(std::string_view message) {
    constexpr std::string_view kAtLine = "at line ", kColumn = ", column ", kColon = ": ";
    for (size_t found = message.find(kAtLine); found != message.npos; found = message.find(kAtLine, found + 1)) {
        size_t at = found + kAtLine.size();
        const std::optional<std::string_view> line = DigitsAt(message, at);
        if (!line || message.substr(at, kColumn.size()) != kColumn) continue;
        at += kColumn.size();
        const std::optional<std::string_view> column = DigitsAt(message, at);
        if (!column || message.substr(at, kColon.size()) != kColon) continue;
        return fmt::format("line {}, column {}: {}", *line, *column, Shortened(message.substr(at + kColon.size())));
    }
    return std::nullopt;
}

/// `message` without the "[json.exception.out_of_range.406] " that the library begins it with.
std::string_view WithoutLibraryName(std::string_view message) {
    constexpr std::string_view kPrefix = "[json.exception.";
    if (!message.starts_with(kPrefix)) return message;
    size_t at = kPrefix.size();
    const size_t kind = at;
    while (at < message.size() && ((message[at] >= 'a' && message[at] <= 'z') || message[at] == '_')) ++at;
    if (at == kind || at >= message.size() || message[at++] != '.' || !DigitsAt(message, at)) return message;
    if (message.substr(at, 2) != "] ") return message;
    return message.substr(at + 2);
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
        } catch (const typename Json::exception& error) {
            // A syntax error, or a number too large for any of the library's kinds of number.
            why = JsonSyntaxProblem(error.what());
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
    const std::string message = WithBrokenBytesWritten(readersMessage);
    if (const std::optional<std::string> placed = PlacedProblem(message)) return *placed;
    return Shortened(WithoutLibraryName(message));
}

} // namespace engine
