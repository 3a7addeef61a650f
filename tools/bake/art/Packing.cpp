/*
 * Sorts sprites by page group, gives those with the same picture one rectangle, and fills pages
 * until no rectangle is waiting. Each rectangle includes the border on all sides, while placements
 * point at the kept area inside it. Placements hold pointers into the caller's sprites, which must
 * therefore outlive the pages and stay where they are.
 */
#include "bake/art/Packing.h"

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

/// Sprites that have one picture between them.
using Twins = std::vector<const RenderedSprite*>;

std::vector<Twins> GatherTwins(const std::vector<const RenderedSprite*>& sprites) {
    std::vector<Twins> pictures;
    std::map<std::pair<std::string, bool>, size_t> known;
    for (const RenderedSprite* sprite : sprites) {
        // The next free index is offered and used only if the key is new. Tiled and untiled
        // sprites stay apart even when they share an entry.
        const auto [found, isNew] = known.try_emplace({sprite->entry, sprite->traits.tiled}, pictures.size());
        if (isNew) pictures.emplace_back();
        pictures[found->second].push_back(sprite);
    }
    return pictures;
}

/// A width that makes a page which is not full come out roughly square.
int PageWidthFor(const std::vector<stbrp_rect>& rects) {
    constexpr double kAllowanceForGaps = 1.2;
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& rect : rects) {
        area += double(rect.w) * rect.h;
        widest = std::max<int>(widest, rect.w);
    }
    // Four rectangles of 100x100 give sqrt(48000), so 219. The clamp needs widest to be at most
    // kLargestPage, which Render ensures by leaving room for both borders.
    return std::clamp(int(std::sqrt(area * kAllowanceForGaps)), widest, kLargestPage);
}

/// Says whether all of them fitted.
bool Place(std::vector<stbrp_rect>& rects, int width) {
    std::vector<stbrp_node> skyline(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, kLargestPage, skyline.data(), width);
    return stbrp_pack_rects(&packer, rects.data(), int(rects.size()));
}

/// Moves as many of `waiting` as fit onto a new page.
Page FillPage(std::vector<stbrp_rect>& waiting, const std::vector<Twins>& pictures) {
    // The second try starts afresh at full width and overwrites the first one's positions; what
    // still does not fit waits for another page.
    if (!Place(waiting, PageWidthFor(waiting))) Place(waiting, kLargestPage);

    Page page;
    for (const stbrp_rect& rect : waiting) {
        if (!rect.was_packed) continue;
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
        for (const RenderedSprite* sprite : pictures[rect.id])
            page.placements.push_back({sprite, rect.x + kSpriteBorder, rect.y + kSpriteBorder});
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

} // namespace

std::vector<Page> Pack(const std::vector<RenderedSprite>& sprites) {
    std::map<std::string, std::vector<const RenderedSprite*>> groups;
    for (const RenderedSprite& sprite : sprites) groups[sprite.traits.pageGroup].push_back(&sprite);

    std::vector<Page> pages;
    for (const auto& [group, members] : groups) {
        const std::vector<Twins> pictures = GatherTwins(members);
        std::vector<stbrp_rect> waiting;
        for (const Twins& twins : pictures) {
            const Area& kept = twins.front()->kept;
            // The id is the picture's index, which still finds its twins after FillPage has erased
            // others from the list.
            waiting.push_back({int(waiting.size()), kept.width + 2 * kSpriteBorder, kept.height + 2 * kSpriteBorder});
        }
        for (int number = 0; !waiting.empty(); ++number)
            pages.emplace_back(FillPage(waiting, pictures)).name =
                group.empty() ? std::to_string(number) : fmt::format("{}-{}", group, number);
    }
    return pages;
}

} // namespace bake
