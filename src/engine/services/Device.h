#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// What a phone's host tells the game about its display. The desktop's leaves both as they are.
struct Device {
    static inline bool IsPhone = false;
    /// The pixels that the game is drawn at. The game lowers it to spare a slow phone.
    static inline Vec2 Resolution;
};

} // namespace engine
