/*
 * Renders and packs the sprites of each atlas, then writes the pages, a tab-separated index and a
 * record of the folder. Pages go through the cache, so an unchanged one costs a lookup instead of
 * a redraw. BakeArt has every page in the cache before it clears the output, so a fault in a
 * source leaves the old output alone. BakeSheets stops short of packing and only draws contact
 * sheets of the sprites asked for.
 */
#include "bake/art/ArtBake.h"

#include "bake/art/ContactSheets.h"
#include "bake/art/Packing.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace bake {

namespace {

/// A page in the cache and its path in the output.
struct FinishedPage {
    fs::path entry;
    std::string file;
};

fs::path ObtainPage(const Page& page, const Cache& cache) {
    // The key names what decides the page's bytes: its size, and for each sprite its entry, place
    // and tiling. How Paste works is not in it, so a change there needs a new kGeneration. Sprites
    // are loaded only in the callback, so a page already cached loads none.
    std::string inputs = fmt::format("page {} {}", page.width, page.height);
    for (const auto& [sprite, x, y] : page.placements)
        inputs += fmt::format(" {} {} {} {}", sprite->entry.filename().string(), x, y, sprite->traits.tiled);
    return cache.Obtain(inputs, [&] {
        Image image(page.width, page.height);
        for (const auto& [sprite, x, y] : page.placements)
            image.Paste(sprite->LoadImage(), x, y, kSpriteBorder, sprite->traits.tiled);
        return image.ToPng();
    });
}

std::string IndexLine(const Placement& placement) {
    const RenderedSprite& sprite = *placement.sprite;
    const SpriteTraits& traits = sprite.traits;
    const Area& kept = sprite.kept;
    const Area& core = sprite.core;
    std::string line =
        fmt::format("sprite\t{}\t{:g} {:g} {} {} {} {} {} {} {} {} {:g} {} {} {} {}\n", sprite.name, traits.width,
                    traits.height, sprite.boxWidth, sprite.boxHeight, kept.x, kept.y, kept.width, kept.height,
                    placement.x, placement.y, fmt::join(traits.slice, " "), core.x, core.y, core.width, core.height);
    if (!sprite.strips.empty()) {
        line += fmt::format("strips\t{}\t", sprite.name);
        for (const Area& strip : sprite.strips)
            line += fmt::format("{} {} {} {} ", strip.x, strip.y, strip.width, strip.height);
        // Each strip leaves a blank behind it, and the last blank becomes the end of the line.
        line.back() = '\n';
    }
    return line;
}

/// Rewrites an atlas's contact sheets when its pages have changed since they were last written.
void RefreshSheets(const AtlasPlan& atlas, const std::vector<RenderedSprite>& sprites,
                   const std::vector<FinishedPage>& pages, const fs::path& sheets) {
    std::string digest;
    for (const FinishedPage& page : pages) digest += page.entry.filename().string() + "\n";
    const fs::path stamp = sheets / (atlas.name + ".stamp");
    // An entry is named by the digest of its inputs, so the same names in the same order mean the
    // same pages.
    if (fs::exists(stamp) && ReadFile(stamp) == digest) return;
    WriteContactSheets(atlas, sprites, sheets);
    // Written last, so that sheets that failed halfway are drawn again by the next bake.
    WriteFile(stamp, digest);
}

/// Adds one atlas to `index` and returns its pages.
std::vector<FinishedPage> BakeAtlas(const AtlasPlan& atlas, Sources& sources, const Cache& cache, std::string& index,
                                    const fs::path& sheets) {
    const std::vector<RenderedSprite> sprites = RenderSprites(atlas, sources, cache);
    const std::vector<Page> pages = Pack(sprites);
    std::vector<FinishedPage> finished(pages.size());
    ParallelFor(pages.size(), [&](size_t i) {
        // Each page fills its own slot, so the index below can pair finished[i] with pages[i].
        finished[i] = {ObtainPage(pages[i], cache), fmt::format("{}/{}.png", atlas.name, pages[i].name)};
    });
    RefreshSheets(atlas, sprites, finished, sheets);

    index += fmt::format("atlas\t{}\t{:d} {:d}\n", atlas.name, atlas.additive, atlas.variant);
    for (size_t i = 0; i < pages.size(); ++i) {
        index += fmt::format("page\t{}\t{} {}\n", finished[i].file, pages[i].width, pages[i].height);
        for (const Placement& placement : pages[i].placements) index += IndexLine(placement);
    }
    return finished;
}

} // namespace

void BakeArt(const fs::path& artFolder, const fs::path& output, const Cache& cache, const fs::path& sheets) {
    Sources sources(artFolder);
    // One atlas with one page and two sprites without strips makes four lines, so the count on the
    // closing line is 4.
    std::string index;
    std::vector<FinishedPage> pages;
    for (const AtlasPlan& atlas : PlanAtlases(sources))
        for (FinishedPage& page : BakeAtlas(atlas, sources, cache, index, sheets)) pages.push_back(std::move(page));

    // So that the game can tell an index cut short at the end of a line.
    index += fmt::format("end\t{}\n", std::ranges::count(index, '\n'));

    // Publish does not overwrite, so the old output must be gone first. The record comes last
    // because it lists the files in the folder, index.tsv among them.
    fs::remove_all(output);
    for (const FinishedPage& page : pages) Cache::Publish(page.entry, output / page.file);
    WriteFile(output / "index.tsv", index);
    WriteRecord(output);
}

void BakeSheets(const fs::path& artFolder, const fs::path& output, const Cache& cache, const std::string& atlasName,
                const std::string& pattern) {
    Sources sources(artFolder);
    std::vector<AtlasPlan> atlases = PlanAtlases(sources);
    if (!atlasName.empty()) {
        std::erase_if(atlases, [&](const AtlasPlan& atlas) { return atlas.name != atlasName; });
        if (atlases.empty()) throw SourceError(artFolder / atlasName, "is not an atlas");
    }
    const std::regex wanted(pattern);
    for (AtlasPlan& atlas : atlases) {
        // Dropped before rendering, so only the wanted sprites are drawn. The pattern may match
        // any part of a name, and an empty one keeps them all.
        std::erase_if(atlas.recipes, [&](const Recipe& recipe) { return !std::regex_search(recipe.name, wanted); });
        WriteContactSheets(atlas, RenderSprites(atlas, sources, cache), output);
    }
}

} // namespace bake
