#pragma once

#include "engine/render/Sdl.h"

namespace engine {

/// A 32-bit ARGB image with straight alpha, made `width` by `height` pixels, neither larger than it is. Each pixel
/// averages the area that it covers, weighted by alpha, so that edges stay clean; where that area is wholly clear it
/// keeps the plain average, as the colour that the bake bled into clear pixels matters once the image is filtered.
/// Throws if the new image cannot be made.
SdlPtr<SDL_Surface> Shrink(const SDL_Surface& image, int width, int height);

} // namespace engine
