#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The logical screen. Interface units have their origin at its centre; so do world units, of which it is 2 high.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Rect Bounds() { return Rect::Around({}, {width, height}); }
    /// Before the first scene loads: layouts are worked out for it.
    static void SetSize(int newWidth, int newHeight) { width = newWidth, height = newHeight; }

    static Vec2 ToWorld(Vec2 units) { return units * (2.0f / height); }
    static Vec2 FromWorld(Vec2 world) { return world * (height / 2.0f); }

private:
    static inline int width = 640;
    static inline int height = 1136;
};

} // namespace engine
