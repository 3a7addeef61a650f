/*
 * Turns UTF-8 text with colour tags into coloured letters, strips the tags, or reports tags that
 * do not pair up. The markup readers share one loop: ReadTag looks for a tag at the front of the
 * remaining text, a tag found is skipped whole, and otherwise one character or byte is consumed as
 * text.
 */
#include "engine/text/Markup.h"

#include <unicode/utf8.h>

namespace engine {
namespace {

struct Tag {
    std::size_t length = 0;
    /// None for the closing tag.
    std::optional<Color> color;
};

/// The tag that `text` starts with.
std::optional<Tag> ReadTag(std::string_view text) {
    if (!text.starts_with('[')) return std::nullopt;
    if (text.starts_with("[-]")) return Tag{3};

    const std::size_t close = text.find(']');
    // A bracket at index 7 or 9 leaves six or eight digits before it; without a bracket, `find`
    // gives npos and fails both tests. [#12345] has its bracket at 7 too, so the # is refused
    // separately.
    if ((close != 7 && close != 9) || text[1] == '#') return std::nullopt;
    const std::optional<Color> color = Color::FromHex(text.substr(1, close - 1));
    return color ? std::optional(Tag{close + 1, color}) : std::nullopt;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::int32_t length = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, length, static_cast<std::int32_t>(text.size()), character);
    // At least one byte goes even when the bytes are damaged, so the callers' loops end.
    text.remove_prefix(length);
    return character;
}

} // namespace

std::vector<Letter> ParsePlain(std::string_view text) {
    std::vector<Letter> letters;
    while (!text.empty()) letters.push_back({TakeCharacter(text)});
    return letters;
}

std::vector<Letter> ParseMarkup(std::string_view text) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    // A stack, so that [-] brings back the enclosing colour: in [ff0000]a[00ff00]b[-]c, the c is
    // red again. A [-] with nothing open is dropped.
    std::vector<Color> open;
    while (!text.empty()) {
        if (const std::optional<Tag> tag = ReadTag(text)) {
            if (tag->color)
                open.push_back(*tag->color);
            else if (!open.empty())
                open.pop_back();
            text.remove_prefix(tag->length);
        } else {
            letters.push_back({TakeCharacter(text), open.empty() ? std::nullopt : std::optional(open.back())});
        }
    }
    return letters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<Tag> tag = ReadTag(text);
        // Single bytes will do, since [ never occurs inside a multi-byte UTF-8 sequence.
        if (!tag) plain += text.front();
        text.remove_prefix(tag ? tag->length : 1);
    }
    return plain;
}

std::optional<std::string> MarkupProblem(std::string_view text) {
    std::vector<std::string_view> open;
    while (!text.empty()) {
        const std::optional<Tag> tag = ReadTag(text);
        if (tag && tag->color) open.push_back(text.substr(0, tag->length));
        if (tag && !tag->color && open.empty()) return "[-] closes no colour";
        if (tag && !tag->color) open.pop_back();
        text.remove_prefix(tag ? tag->length : 1);
    }
    if (!open.empty()) return "the colour " + std::string(open.back()) + " is never closed";
    return std::nullopt;
}

} // namespace engine
