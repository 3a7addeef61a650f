#pragma once

#include "bake/art/Sources.h"

namespace bake {

/// How to make one sprite. The texts are the attributes of its <sprite>; those not given are empty.
struct Recipe {
    std::string name;
    std::string origin; ///< Where it was asked for, for messages.
    fs::path figure;
    fs::path frame;
    std::vector<fs::path> styles;
    pugi::xml_node pose; ///< A <frame> of a poses file.
    std::string classes, color, transform, size, view, slice, scale, page;
};

/// One folder of content/art with its loops, includes and poses written out.
struct AtlasPlan {
    std::string name;
    double scale = 2;
    bool additive = false;
    bool variant = false;
    bool pagesBySource = false;
    std::vector<Recipe> recipes; ///< In name order.
};

/// All the atlases, in name order. Throws if two sprites would answer to one name.
std::vector<AtlasPlan> PlanAtlases(Sources& sources);

} // namespace bake
