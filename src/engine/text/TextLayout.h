#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"
#include "engine/text/Markup.h"

namespace engine {

class Font;

NAMED_ENUM(Align, Left, Center, Right)

/// What gives way when a text and its box disagree.
/// - Shrink: lines wrap, and the font gets smaller until all of them fit.
/// - Grow: the box takes the text's size; lines end only where the text says so.
/// - GrowHeight: lines wrap, and the box takes their height.
/// - Clamp: lines wrap, and those that do not fit are left out.
NAMED_ENUM(Overflow, Shrink, Grow, GrowHeight, Clamp)

struct TextFormat {
    float fontSize = 24;
    Vec2 box;
    Overflow overflow = Overflow::Grow;
    Align align = Align::Center;
    /// 0 for any number.
    int maxLines = 0;
    /// Added between letters (x) and between lines (y), at the full font size.
    Vec2 spacing;
    bool markup = true;
    /// Shrinking below this size, or below the font size where that is smaller, leaves the text illegible.
    float legibleSize = 12;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and placed, in interface units. It is the same at every pixel density.
struct TextLayout {
    struct Placed {
        Letter letter;
        /// On the baseline, from the top left corner of the printed block.
        Vec2 pen;
    };

    static TextLayout Of(std::string_view text, const TextFormat& format, Font& font);

    std::vector<Placed> letters;
    /// Of the printed block.
    Vec2 size;
    /// After any shrinking.
    float fontSize = 0;
    int lineCount = 0;

    /// Some of the text lies outside the box or was left out.
    bool overflows = false;
    bool illegible = false;
    bool lacksGlyph = false;
};

} // namespace engine
