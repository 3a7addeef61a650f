/*
 * Parses hex colour text, giving nothing unless every character after the '#' is a digit.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;

    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    // Eight digits end in alpha: "ff000080" gives red at 128/255, about 0.5.
    return text.size() == 6 ? Rgb(digits) : Rgb(digits >> 8).WithAlpha((digits & 0xff) / 255.0f);
}

} // namespace engine
