#pragma once

#include "bake/art/RenderedSprite.h"

namespace bake {

/// Replaces folder/ATLAS-NN.png with pictures of these sprites, named and about as large as they are on screen.
void WriteContactSheets(const AtlasPlan& atlas, const std::vector<RenderedSprite>& sprites, const fs::path& folder);

} // namespace bake
