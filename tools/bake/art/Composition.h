#pragma once

#include "bake/art/Recipes.h"

#include <array>

namespace bake {

/// What a sprite's drawing and recipe say about it, apart from its picture.
struct SpriteTraits {
    double width = 0, height = 0;  ///< The native size, in interface units.
    std::array<double, 4> slice{}; ///< Left, top, right, bottom.
    double scale = 1;              ///< Screen units per interface unit where it is shown.
    bool tiled = false;
    std::string pageGroup;
};

/// A recipe carried out: one SVG document that needs no other file.
struct Composition {
    std::string svg;
    SpriteTraits traits;
};

Composition Compose(const Recipe& recipe, const AtlasPlan& atlas, Sources& sources);

} // namespace bake
