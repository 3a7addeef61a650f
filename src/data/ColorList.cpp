/*
 * Maps each tile type to its shades, as colours or as hex text for labels. The public getters pick
 * a shade table and pass it to ColorOf or TextOf, which both find the entry through indexByType.
 * The hybrid colour alone is computed, from the idle shade.
 */
#include "data/ColorList.h"

using Enums::TileType;

namespace {

/// Hex colours from Red to Pink.
using Shade = std::array<std::string_view, 6>;

// The positions have to follow the numbers of TileType, with red at 0, since the type itself is
// the index.
constexpr Shade kHighlight{"FF3838FF", "FFD800FF", "67E5FFFF", "AA4AFFFF", "00FF17FF", "EA718CFF"};
constexpr Shade kFont{"FF6868FF", "FFE365FF", "82EBFFFF", "C095FFFF", "C1E160FF", "FF85FF"};
constexpr Shade kSecondary{"3E1010FF", "41390C", "2F2E6AFF", "2F163AFF", "2D4524FF", "462546FF"};
constexpr Shade kIdle{"4E3636FF", "585050FF", "43496CFF", "433C68FF", "3C4E69FF", "683c68FF"};

Color Faded(Color color, float alpha) {
    // Subtracts instead of multiplying: at alpha 0.4 an opaque shade ends at 0.4, but one of 0.8
    // at 0.2.
    return color.WithAlpha(color.a - (1 - alpha));
}

Color ColorOf(const Shade& shade, TileType type, float alpha) {
    // An entry that does not parse as hex becomes Clear.
    return Faded(Color::FromHex(shade[ColorList::indexByType(type)]).value_or(Color::Clear), alpha);
}

std::string TextOf(const Shade& shade, TileType type, bool formatted) {
    // The text is passed on as written, so it has six or eight digits depending on the entry.
    const std::string hex(shade[ColorList::indexByType(type)]);
    return formatted ? "[" + hex + "]" : hex;
}

} // namespace

int ColorList::indexByType(TileType type) {
    // Everything outside Yellow to Pink shares entry 0, which keeps the index within the six
    // shades as long as Pink is at most 5.
    return type >= TileType::Yellow && type <= TileType::Pink ? ToInt(type) : 0;
}

Color ColorList::GetHybridColor(TileType type, float alpha) {
    // The idle shade is fetched at full alpha, so the fade is applied once, after the mixing.
    // Red's 4E, 78 of 255, comes out at about 166.
    return Faded((GetIdleColor(type) + Color::White) / 2, alpha);
}

Color ColorList::GetHighlightColor(TileType type, float alpha) {
    return ColorOf(kHighlight, type, alpha);
}

std::string ColorList::GetHighlightString(TileType type, bool formatted) {
    return TextOf(kHighlight, type, formatted);
}

Color ColorList::GetFontColor(TileType type, float alpha) {
    return ColorOf(kFont, type, alpha);
}

std::string ColorList::GetFontString(TileType type, bool formatted) {
    return TextOf(kFont, type, formatted);
}

Color ColorList::GetSecondaryColor(TileType type, float alpha) {
    return ColorOf(kSecondary, type, alpha);
}

std::string ColorList::GetSecondaryString(TileType type, bool formatted) {
    return TextOf(kSecondary, type, formatted);
}

Color ColorList::GetIdleColor(TileType type, float alpha) {
    return ColorOf(kIdle, type, alpha);
}

std::string ColorList::GetIdleString(TileType type, bool formatted) {
    return TextOf(kIdle, type, formatted);
}
