#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <deque>
#include <unordered_map>

namespace engine {

class Font;
struct GlyphImage;

/// A glyph's picture on a page.
struct Glyph {
    /// Null for a glyph with no ink, such as the space.
    Texture* page = nullptr;
    /// Around the pen, in shares of the font size.
    Rect box;
    /// `min` belongs to the box's bottom left corner.
    Rect uv;
};

/// The glyphs drawn lately, white, on a bounded number of pages.
class GlyphCache {
public:
    static constexpr std::size_t kMaxPages = 1;

    static GlyphCache& Shared();
    /// The size to rasterise at for text that is `pixels` high on the display. There are only a few such sizes, so
    /// that labels share their glyphs and one that swells does not draw them anew every frame.
    static int RasterSizeFor(float pixels);

    /// The glyph, grown by `outline` (a share of the font size). Valid while `Generation` stays the same.
    const Glyph& Get(Font& font, char32_t character, int rasterSize, float outline);
    int Generation() const { return generation; }

    /// Starts afresh if the pages have outgrown their bound. Only between frames: draw lists point at the pages.
    void Trim();
    std::size_t PageCount() const { return pages.size(); }

private:
    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        Texture* page;
        PixelRect free;
    };

    Glyph Store(const GlyphImage& image, int rasterSize);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::deque<Texture> pages;
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
    int generation = 0;
};

} // namespace engine
