#pragma once

#include "bake/sound/Wave.h"

#include <pugixml.hpp>

namespace bake {

/// Mixes the <tone> and <noise> layers of an <effect> (see docs/content-pipeline.md).
Wave Synthesise(pugi::xml_node effect);

} // namespace bake
