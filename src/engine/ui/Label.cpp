/*
 * Lays out a label's text and paints it as one quad per glyph and pass. The work is kept in three
 * stages: the text for the current language, its layout for the current format, and the glyph
 * pictures for the current scale. Each is redone only when what it depends on has changed, and the
 * const getters bring the earlier stages up to date on their own. `Draw` needs them in that order,
 * since the pictures are fetched for the letters of the latest layout.
 */
#include "engine/ui/Label.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layout.h"
#include "engine/services/ContentNames.h"
#include "engine/services/Localization.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"

#include <climits>

namespace engine {
namespace {

/// A node that swells from nothing is not worth glyphs of every size on the way.
constexpr float kSmallestSharpScale = 0.5f;
/// The heights above the baseline, as shares of the font size, between which a gradient runs.
constexpr float kGradientFoot = 0;
constexpr float kGradientHead = 0.75f;

bool IsDark(Color color) {
    // The weights add up to 1, so the result is a brightness from 0 to 1 for colours in that
    // range: pure red gives 0.3 and is dark, pure green gives 0.6 and is not.
    return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b < 0.4f;
}

/// Paints glyphs at the pens of one text.
struct Stamp {
    void operator()(const Glyph& glyph, Vec2 pen, Color top, Color bottom) const {
        // Such a glyph paints nothing but keeps its place in the picture lists, whose indices
        // match the letters.
        if (!glyph.page) return;
        // Glyph boxes are in shares of the font size. Building the quad from the transformed axes
        // lets it turn and stretch with the node.
        const Vec2 corner = toScreen.Apply(pen + glyph.box.min * fontSize);
        const Vec2 across = toScreen.xAxis * (glyph.box.Width() * fontSize);
        const Vec2 up = toScreen.yAxis * (glyph.box.Height() * fontSize);
        const auto& [uvMin, uvMax] = glyph.uv;
        list.AddQuad(glyph.page, Blend::Normal,
                     {{{corner, uvMin, bottom},
                       {corner + up, {uvMin.x, uvMax.y}, top},
                       {corner + up + across, uvMax, top},
                       {corner + across, {uvMax.x, uvMin.y}, bottom}}});
    }

    DrawList& list;
    const Affine& toScreen;
    float fontSize;
};

} // namespace

REGISTER_ELEMENT("label", Label);

const std::string& Label::Text() const {
    FollowLanguage();
    return text;
}

void Label::SetText(std::string value) {
    // Comes before the early return: even if the text is the same, a later change of language must
    // not replace it.
    key.clear();
    if (value == text) return;
    text = std::move(value);
    // The format does not contain the text, so a comparison of formats would miss this change.
    printedFormat.reset();
}

void Label::SetKey(std::string value) {
    // `SetText` clears the key, so the new one has to be stored after it.
    SetText({});
    key = std::move(value);
    // Makes `FollowLanguage` look up the new key although the language is the same.
    languageRevision = -1;
    FollowLanguage();
}

std::string Label::PlainText() const {
    return markup ? StripMarkup(Text()) : Text();
}

Vec2 Label::Size() const {
    if (overflow == Overflow::Grow) return PrintedSize();
    if (overflow == Overflow::GrowHeight) return {size.x, PrintedSize().y};
    return size;
}

const TextLayout& Label::Printed() const {
    FollowLanguage();
    // Comparing the whole format catches a change to any setting, without each setter having to
    // report it.
    if (const TextFormat format = Format(); printedFormat != format) {
        printed = TextLayout::Of(text, format, Font::Current());
        printedFormat = format;
        // The pictures match the old letters index by index, so they must be fetched again even at
        // the same size.
        pictures.generation = -1;
    }
    return printed;
}

Rect Label::PrintedBox() const {
    const Vec2 extent = PrintedSize();
    const Rect box = Box();
    // Alignment values 0, 1 and 2 become shares 0, 0.5 and 1 of the spare room. A text 60 wide in
    // a box of 100 with value 1 starts 20 in, and one wider than its box spills over by the same
    // shares.
    const Vec2 corner = box.min + (box.Size() - extent) * Vec2(ToInt(Format().align) / 2.0f, PivotFraction(pivot).y);
    return {corner, corner + extent};
}

void Label::Configure(const Attributes& attributes) {
    Widget::Configure(attributes);
    attributes.Read("fontSize", fontSize);
    attributes.Read("legibleSize", legibleSize);
    overflow = attributes.Get("overflow", attributes.Has("size") ? Overflow::Shrink : Overflow::Grow);
    attributes.Read("align", align);
    attributes.Read("maxLines", maxLines);
    attributes.Read("markup", markup);
    attributes.Read("spacing", spacing.x);
    attributes.Read("lineSpacing", spacing.y);

    // Dark letters would drown in the dark outline.
    if (IsDark(color) && !attributes.Has("outlineColor")) outline = 0;
    // Read after the default for dark letters, so that an outline asked for outright still wins.
    attributes.Read("outline", outline);
    attributes.Read("outlineColor", outlineColor);
    // A single number drops the shadow straight down: 3 becomes (0, -3).
    if (const auto offset = attributes.Get<std::vector<float>>("shadow"); !offset.empty())
        shadow = offset.size() == 1 ? Vec2(0, -offset[0]) : Vec2(offset[0], offset[1]);
    attributes.Read("shadowColor", shadowColor);
    if (const auto colors = attributes.Get<std::vector<Color>>("gradient"); !colors.empty()) {
        gradient = true;
        // A single colour runs down from white. Of more than two, only the first and last are
        // used.
        gradientTop = colors.size() > 1 ? colors.front() : Color::White;
        gradientBottom = colors.back();
    }

    SetText(ReplaceAll(attributes.Get<std::string>("literal"), "\\n", "\n"));
    // A `text` key replaces the literal set above.
    if (!attributes.Has("text")) return;
    const std::string textKey = attributes.Get<std::string>("text");
    ContentNames::Text(textKey, attributes.Place("text"));
    SetKey(textKey);
}

void Label::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    const TextLayout& layout = Printed();
    const Rect block = PrintedBox();
    // One font size of room on each side keeps a label whose ink reaches a little beyond its block
    // from vanishing at the edge of the view.
    const Vec2 margin{layout.fontSize, layout.fontSize};
    if (layout.letters.empty() || !list.Shows(toScreen.Apply(Rect{block.min - margin, block.max + margin}))) return;

    const float stretch = std::max({toScreen.xAxis.Length(), toScreen.yAxis.Length(), kSmallestSharpScale});
    FetchPictures(stretch * list.PixelsPerUnit());

    const Stamp stamp{list, toScreen, layout.fontSize};
    // Pens are measured from the top left corner of the block.
    const Vec2 origin{block.min.x, block.max.y};
    // Limits only what is painted. The layout covers the whole text, so letters do not shift as
    // more of them appear.
    const int count = std::min<int>(shownLetters.value_or(INT_MAX), layout.letters.size());
    const auto backing = [&](const std::vector<const Glyph*>& glyphs, Vec2 offset, Color ink) {
        for (int i = 0; i < count; ++i) {
            const auto& [letter, pen] = layout.letters[i];
            const Color faded = ink.WithAlpha(Clamp01(ink.a) * tint.a * (letter.color ? letter.color->a : 1));
            stamp(*glyphs[i], origin + pen + offset, faded, faded);
        }
    };
    const bool outlined = !pictures.outlines.empty();
    // Shadows of all letters come first, then all outlines, then the fills, so no letter's backing
    // covers its neighbour's face. An outlined text casts the shadow of its outline.
    if (shadow != Vec2()) backing(outlined ? pictures.outlines : pictures.fills, shadow, shadowColor);
    if (outlined) backing(pictures.outlines, {}, outlineColor);

    const auto fillAt = [&](const Letter& letter, float height) {
        // A letter with its own colour ignores the gradient and takes only the alpha of the tint.
        if (letter.color) return letter.color->WithAlpha(letter.color->a * tint.a);
        if (!gradient) return tint;
        // Height 0.375 is halfway between foot and head and gives an even mix. Parts below the
        // baseline get the plain bottom colour.
        const float share = Clamp01((height - kGradientFoot) / (kGradientHead - kGradientFoot));
        return (tint * (gradientBottom + (gradientTop - gradientBottom) * share)).WithAlpha(tint.a);
    };
    for (int i = 0; i < count; ++i) {
        const auto& [letter, pen] = layout.letters[i];
        const Glyph& glyph = *pictures.fills[i];
        stamp(glyph, origin + pen, fillAt(letter, glyph.box.max.y), fillAt(letter, glyph.box.min.y));
    }
}

TextFormat Label::Format() const {
    // Pivot fractions 0, 0.5 and 1 become 0, 1 and 2, so the order of the values in `Align`
    // matters.
    const auto besidePivot = static_cast<Align>(PivotFraction(pivot).x * 2);
    return {fontSize, size, overflow, align.value_or(besidePivot), maxLines, spacing, markup, legibleSize};
}

void Label::FollowLanguage() const {
    if (languageRevision == Localization::Revision()) return;
    languageRevision = Localization::Revision();
    // While `Verify` builds, a missing text is for the start-up's check to tell, with its place.
    if (!key.empty()) text = Layout::IsVerifying() && !Localization::Has(key) ? key : Localization::Shown(key);
    printedFormat.reset();
}

/// As a share of the font size, so that it shrinks with the text.
float Label::OutlineShare() const {
    // By default a tenth of the printed size, kept between 1.75 and 5 units: size 10 gives 1.75
    // and a share of 0.175, size 30 gives 3 and a share of 0.1. It reads `printed`, so the layout
    // must be current.
    return outline ? *outline / fontSize : std::clamp(printed.fontSize * 0.1f, 1.75f, 5.0f) / printed.fontSize;
}

void Label::FetchPictures(float pixelsPerUnit) const {
    GlyphCache& cache = GlyphCache::Shared();
    const int rasterSize = GlyphCache::RasterSizeFor(printed.fontSize * pixelsPerUnit);
    const float share = OutlineShare();
    if (pictures.generation == cache.Generation() && pictures.rasterSize == rasterSize && pictures.outline == share)
        return;

    // Also empties both lists before they are filled again.
    pictures = {cache.Generation(), rasterSize, share};
    Font& font = Font::Current();
    for (const auto& [letter, pen] : printed.letters) {
        pictures.fills.push_back(&cache.Get(font, letter.character, rasterSize, 0));
        // `outlines` is either empty or as long as `fills`, and `Draw` relies on that when it
        // indexes them.
        if (share > 0) pictures.outlines.push_back(&cache.Get(font, letter.character, rasterSize, share));
    }
}

} // namespace engine
