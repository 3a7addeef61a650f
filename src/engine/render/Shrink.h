#pragma once

#include "engine/render/Sdl.h"

namespace engine {

/// A 32-bit ARGB image, made `width` by `height` pixels, neither larger than it is. Each pixel is the average of the
/// area that it covers. Alpha is straight, as the card filters it: the bake bleeds colour into clear pixels, so edges
/// stay clean. Throws if the new image cannot be made.
SdlPtr<SDL_Surface> Shrink(const SDL_Surface& image, int width, int height);

} // namespace engine
