/*
 * Draws each glyph once into a shared texture page and hands back where it lies there and how to
 * place it. Get looks a glyph up by its key; on a miss it is rasterised, outlined if asked, and
 * packed by Store onto a shelf, a strip of one page. Glyphs and shelves point into the pages, so
 * they stay valid only until Trim drops all three together.
 */
#include "engine/text/GlyphCache.h"

#include "engine/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Large enough for all of a battle's numbers: letters that alternate between pages cost a draw call each.
constexpr int kPageSize = 2048;
constexpr int kShelfStep = 8;
/// Clear pixels round each glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int kMargin = 1;
constexpr std::array kRasterSizes{16, 23, 32, 45, 64, 90, 128, 180};

} // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

int GlyphCache::RasterSizeFor(float pixels) {
    // Small text is drawn from a larger picture, which keeps it crisp at any fraction of a pixel.
    const float wanted = std::min(pixels * 1.4f, std::max(pixels, 45.0f));
    // 20 pixels want 28 and get 32; 100 want 100 and get 128. The search stops short of the last
    // size, so anything above 180 gets 180.
    return *std::find_if(kRasterSizes.begin(), kRasterSizes.end() - 1, [&](int size) { return size >= wanted; });
}

const Glyph& GlyphCache::Get(Font& font, char32_t character, int rasterSize, float outline) {
    // The outline is a share of the font size, rounded up to half pixels: 0.05 at size 64 gives 7,
    // a radius of 3.5.
    const auto halfPixels = static_cast<std::uint64_t>(std::ceil(std::clamp(outline, 0.0f, 0.5f) * rasterSize * 2));
    const std::uint64_t key = character | static_cast<std::uint64_t>(rasterSize) << 32 | halfPixels << 44 |
                              static_cast<std::uint64_t>(font.FaceRegion()) << 56;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const GlyphImage image = font.Rasterise(character, rasterSize);
    // A glyph without ink is kept as an empty entry, so it is not rasterised again.
    if (image.coverage.empty()) return glyphs[key];
    return glyphs[key] = Store(halfPixels > 0 ? image.Outlined(halfPixels / 2.0f) : image, rasterSize);
}

void GlyphCache::Trim() {
    if (pages.size() <= kMaxPages) return;
    // nextShelfY may stay stale, as ShelfFor resets it when there are no pages.
    glyphs.clear();
    shelves.clear();
    pages.clear();
    ++generation;
}

Glyph GlyphCache::Store(const GlyphImage& image, int rasterSize) {
    const int width = image.width + 2 * kMargin;
    const int height = image.height + 2 * kMargin;
    Shelf& shelf = ShelfFor(width, height);
    const int x = shelf.free.x;
    const int y = shelf.free.y;
    shelf.free.x += width;
    shelf.free.width -= width;

    shelf.page->Write({x + kMargin, y + kMargin, image.width, image.height}, image.coverage.data(), image.width);

    const auto share = [](int across, int along, float whole) { return Vec2{across / whole, along / whole}; };
    const int left = image.left - kMargin;
    const int top = image.top + kMargin;
    // Glyph heights run up from the baseline but page rows run down, hence y + height goes with
    // the bottom edge.
    return {shelf.page,
            {share(left, top - height, rasterSize), share(left + width, top, rasterSize)},
            {share(x, y + height, kPageSize), share(x + width, y, kPageSize)}};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height) {
    // Rounding up, as 35 to 40, lets glyphs of similar height share a shelf.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.free.height == shelfHeight && shelf.free.width >= width) return shelf;

    if (pages.empty() || nextShelfY + shelfHeight > kPageSize) {
        pages.emplace_back(kPageSize, kPageSize, std::vector<std::uint8_t>(kPageSize * kPageSize));
        nextShelfY = 0;
    }
    shelves.push_back({&pages.back(), {0, nextShelfY, kPageSize, shelfHeight}});
    nextShelfY += shelfHeight;
    return shelves.back();
}

} // namespace engine
