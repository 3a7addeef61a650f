#pragma once

#include "bake/art/RenderedSprite.h"

namespace bake {

/// Where a sprite's kept area lies on its page.
struct Placement {
    const RenderedSprite* sprite;
    int x, y;
};

/// One texture of an atlas, no larger than its sprites need.
struct Page {
    std::string name; ///< Unique within the atlas.
    int width = 0, height = 0;
    std::vector<Placement> placements;
};

/// Lays each page group out on as few pages as it takes. Sprites that look the same share a place.
std::vector<Page> Pack(const std::vector<RenderedSprite>& sprites);

} // namespace bake
