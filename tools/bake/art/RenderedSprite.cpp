#include "bake/art/RenderedSprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bake {

namespace {

/// What a cache entry holds before the PNG of the kept area.
struct EntryHeader {
    Area kept;
    Area core;
};

/// Filtering, and shrinking the pages to fit the screen, mix each pixel with its neighbours up to this far.
constexpr int kFilterReach = 2;

std::string MakeEntry(const std::string& svg, int width, int height, bool trim) {
    const Image whole = Image::FromSvg(svg, width, height);
    const EntryHeader header{trim ? whole.VisibleArea() : Area{0, 0, width, height}, whole.OpaqueCore(kFilterReach)};
    Image image = whole.Cropped(header.kept);
    image.BleedColor();
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + image.ToPng();
}

EntryHeader ReadHeader(const fs::path& entry) {
    EntryHeader header;
    if (!std::ifstream(entry, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header))
        throw SourceError(entry, "is damaged; delete it");
    return header;
}

RenderedSprite Render(const std::string& name, const Composition& composition, const Cache& cache) {
    const SpriteTraits& traits = composition.traits;
    const double densestThatFits = (kLargestPage - 2 * kSpriteBorder) / std::max(traits.width, traits.height);
    const double density = std::min(kPixelsPerScreenUnit * traits.scale, densestThatFits);
    const int width = std::max(1, int(std::lround(traits.width * density)));
    const int height = std::max(1, int(std::lround(traits.height * density)));
    const bool trim = !traits.tiled && traits.slice == decltype(traits.slice){};

    // "with core": entries from before the header held the opaque core are not read as such.
    const fs::path entry =
        cache.Obtain(fmt::format("sprite with core {} {} {} {}", width, height, trim, composition.svg),
                     [&] { return MakeEntry(composition.svg, width, height, trim); });
    const EntryHeader header = ReadHeader(entry);
    return {name, traits, width, height, header.kept, header.core, entry};
}

} // namespace

Image RenderedSprite::LoadImage() const {
    return Image::FromPng(std::string_view(ReadFile(entry)).substr(sizeof(EntryHeader)));
}

std::vector<RenderedSprite> RenderSprites(const AtlasPlan& atlas, Sources& sources, const Cache& cache) {
    std::vector<RenderedSprite> sprites(atlas.recipes.size());
    ParallelFor(sprites.size(), [&](size_t i) {
        const Recipe& recipe = atlas.recipes[i];
        try {
            sprites[i] = Render(recipe.name, Compose(recipe, atlas, sources), cache);
        } catch (const SourceError&) {
            throw;
        } catch (const std::exception& error) {
            const std::string via = recipe.origin == recipe.figure ? "" : fmt::format(" (for {})", recipe.origin);
            throw SourceError(recipe.figure, error.what() + via);
        }
    });
    return sprites;
}

} // namespace bake
