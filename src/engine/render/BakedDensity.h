#pragma once

// Shared with the bake, which includes nothing else of the engine.

namespace engine {

/// How densely the bake draws sprites, in pixels to a unit of the screen. Pages are shrunk from it to the window's.
inline constexpr float kBakedPixelsPerUnit = 1.5f;

} // namespace engine
