#include "bake/art/RenderedSprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bake {

namespace {

/// What a cache entry holds before its strips and the PNG of the kept area.
struct EntryHeader {
    Area kept;
    Area core;
    int strips = 0;
};

/// More draw no faster: each costs a little of its own.
constexpr std::size_t kMostStrips = 8;

/// Filtering, and shrinking the pages to fit the screen, mix each pixel with its neighbours up to this far.
constexpr int kFilterReach = 2;

std::string MakeEntry(const std::string& svg, int width, int height, bool trim) {
    const Image whole = Image::FromSvg(svg, width, height);
    EntryHeader header{trim ? whole.VisibleArea() : Area{0, 0, width, height}, whole.OpaqueCore(kFilterReach)};
    // A picture that is only trimmed, not sliced or tiled, can be painted in strips.
    const std::vector<Area> strips =
        trim ? whole.VisibleStrips(header.kept, kFilterReach, kMostStrips) : std::vector<Area>{};
    header.strips = static_cast<int>(strips.size());
    Image image = whole.Cropped(header.kept);
    image.BleedColor();
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           std::string(reinterpret_cast<const char*>(strips.data()), strips.size() * sizeof(Area)) + image.ToPng();
}

struct Entry {
    EntryHeader header;
    std::vector<Area> strips;
};

Entry ReadEntry(const fs::path& file) {
    Entry entry;
    std::ifstream in(file, std::ios::binary);
    if (in.read(reinterpret_cast<char*>(&entry.header), sizeof entry.header) && entry.header.strips >= 0 &&
        entry.header.strips <= static_cast<int>(kMostStrips)) {
        entry.strips.resize(static_cast<std::size_t>(entry.header.strips));
        if (in.read(reinterpret_cast<char*>(entry.strips.data()), entry.strips.size() * sizeof(Area))) return entry;
    }
    throw SourceError(file, "is damaged; delete it");
}

RenderedSprite Render(const std::string& name, const Composition& composition, const Cache& cache) {
    const SpriteTraits& traits = composition.traits;
    const double densestThatFits = (kLargestPage - 2 * kSpriteBorder) / std::max(traits.width, traits.height);
    const double density = std::min(kPixelsPerScreenUnit * traits.scale, densestThatFits);
    const int width = std::max(1, int(std::lround(traits.width * density)));
    const int height = std::max(1, int(std::lround(traits.height * density)));
    const bool trim = !traits.tiled && traits.slice == decltype(traits.slice){};

    // "with core and strips": entries from before the header held those are not read as such.
    const fs::path file =
        cache.Obtain(fmt::format("sprite with core and strips {} {} {} {}", width, height, trim, composition.svg),
                     [&] { return MakeEntry(composition.svg, width, height, trim); });
    Entry entry = ReadEntry(file);
    return {name, traits, width, height, entry.header.kept, entry.header.core, std::move(entry.strips), file};
}

} // namespace

Image RenderedSprite::LoadImage() const {
    return Image::FromPng(std::string_view(ReadFile(entry)).substr(sizeof(EntryHeader) + strips.size() * sizeof(Area)));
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
