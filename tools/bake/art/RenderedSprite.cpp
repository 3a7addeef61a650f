#include "bake/art/RenderedSprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bake {

namespace {

// A cache entry is the bytes of the kept Area followed by a PNG of it.

std::string MakeEntry(const std::string& svg, int width, int height, bool trim) {
    const Image whole = Image::FromSvg(svg, width, height);
    const Area kept = trim ? whole.VisibleArea() : Area{0, 0, width, height};
    Image image = whole.Cropped(kept);
    image.BleedColor();
    return std::string(reinterpret_cast<const char*>(&kept), sizeof kept) + image.ToPng();
}

Area ReadKeptArea(const fs::path& entry) {
    Area kept;
    if (!std::ifstream(entry, std::ios::binary).read(reinterpret_cast<char*>(&kept), sizeof kept))
        throw SourceError(entry, "is damaged; delete it");
    return kept;
}

RenderedSprite Render(const std::string& name, const Composition& composition, const Cache& cache) {
    const SpriteTraits& traits = composition.traits;
    const double densestThatFits = (kLargestPage - 2 * kSpriteBorder) / std::max(traits.width, traits.height);
    const double density = std::min(kPixelsPerScreenUnit * traits.scale, densestThatFits);
    const int width = std::max(1, int(std::lround(traits.width * density)));
    const int height = std::max(1, int(std::lround(traits.height * density)));
    const bool trim = !traits.tiled && traits.slice == decltype(traits.slice){};

    const fs::path entry = cache.Obtain(fmt::format("sprite {} {} {} {}", width, height, trim, composition.svg),
                                        [&] { return MakeEntry(composition.svg, width, height, trim); });
    return {name, traits, width, height, ReadKeptArea(entry), entry};
}

} // namespace

Image RenderedSprite::LoadImage() const {
    return Image::FromPng(std::string_view(ReadFile(entry)).substr(sizeof(Area)));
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
