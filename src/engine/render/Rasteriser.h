#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"

namespace engine {

/// Paints quads in memory as a graphics card would: sampled at pixel centres, filtered, with every pixel on a shared
/// edge covered once. SDL's own software renderer does not filter, opens seams, and crashes on large rotated quads.
///
/// Both surfaces are 32-bit ARGB; no `page` means plain white. Positions are in pixels, four vertices to a quad.
void Rasterise(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface* page, Blend blend,
               std::span<const SDL_Vertex> quads);

} // namespace engine
