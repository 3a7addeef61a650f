#pragma once

#include "bake/Cache.h"
#include "bake/art/Composition.h"
#include "bake/art/Image.h"
#include "engine/render/BakedDensity.h"

namespace bake {

/// Sharp on a display half as dense again as the 640x1136 design.
constexpr double kPixelsPerScreenUnit = engine::kBakedPixelsPerUnit;
constexpr int kLargestPage = 2048;
constexpr int kSpriteBorder = 2;

/// A sprite whose picture lies in the cache.
struct RenderedSprite {
    std::string name;
    SpriteTraits traits;
    int boxWidth = 0, boxHeight = 0; ///< The native size, in pixels.
    Area kept;                       ///< What trimming left of that box.
    Area core;                       ///< Within the box, a rectangle through which nothing under it shows.
    std::vector<Area> strips;        ///< Within the box, what must be painted, if less than all that is kept.
    fs::path entry;                  ///< Sprites that look the same have the same entry.

    Image LoadImage() const;
};

/// Renders those of an atlas's sprites that the cache lacks. The result is in the order of the recipes.
std::vector<RenderedSprite> RenderSprites(const AtlasPlan& atlas, Sources& sources, const Cache& cache);

} // namespace bake
