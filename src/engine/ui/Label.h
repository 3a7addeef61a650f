#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

struct Glyph;

/// A text in a box. It is white with the house outline unless told otherwise, and can be measured as soon as it is set.
/// The text may carry colour markup ("[FF0000]red[-]"), which takes the place of the label's colour and gradient.
class Label : public Widget {
public:
    static constexpr Color kInk = Color::Rgb(0x2a1b3d);

    float fontSize = 24;
    /// The smallest size that the text may shrink to and still be read; a caption under an icon may need more.
    float legibleSize = TextFormat().legibleSize;
    Overflow overflow = Overflow::Grow;
    /// Follows the pivot unless given. Up and down, the text always follows the pivot.
    std::optional<Align> align;
    /// 0 for any number.
    int maxLines = 0;
    /// Added between letters (x) and between lines (y).
    Vec2 spacing;
    bool markup = true;

    /// The outline's thickness; 0 for none. Unless given, it suits the font size.
    std::optional<float> outline;
    Color outlineColor = kInk;
    /// Where the shadow falls; (0, 0) for none.
    Vec2 shadow;
    Color shadowColor = kInk;
    /// Multiplies the colour, from the top of each line to its foot.
    bool gradient = false;
    Color gradientTop = Color::White;
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

    /// Draws only this many letters, each where it will stand in the whole text.
    std::optional<int> shownLetters;

    const std::string& Text() const;
    void SetText(std::string value);
    /// Shows the text of this key, in whatever language is current.
    void SetKey(std::string value);
    /// The text as the player reads it, without markup.
    std::string PlainText() const;

    /// The box, which is the text's own in the directions in which it grows.
    Vec2 Size() const override;
    /// What the letters take up.
    Vec2 PrintedSize() const { return Printed().size; }
    /// Where each letter stands, and whether the text left its box, shrank too far or lacked a glyph.
    const TextLayout& Printed() const;
    /// The letters' place in the label's own space.
    Rect PrintedBox() const;

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;

protected:
    std::unique_ptr<Node> CopySelf() const override { return std::make_unique<Label>(*this); }

private:
    /// The pictures of the letters, and what they were fetched for.
    struct Pictures {
        int generation = -1;
        int rasterSize = 0;
        float outline = 0;
        std::vector<const Glyph*> fills;
        std::vector<const Glyph*> outlines;
    };

    TextFormat Format() const;
    void FollowLanguage() const;
    float OutlineShare() const;
    void FetchPictures(float pixelsPerUnit) const;

    std::string key;

    // Worked out when first needed, so that a label that changes ten times in a frame is set once.
    mutable std::string text;
    mutable int languageRevision = -1;
    mutable std::optional<TextFormat> printedFormat;
    mutable TextLayout printed;
    mutable Pictures pictures;
};

} // namespace engine
