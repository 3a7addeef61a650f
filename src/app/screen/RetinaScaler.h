#pragma once

#include "engine/Engine.h"

/// Halves the resolution on a phone with a very large screen, and loads the scene again for it.
class RetinaScaler : public Component {
    void Wake() override;

    /// The most pixels that are drawn at full resolution.
    int HeightWidthCombined = Setting("mostPixels", 2'073'000);
};
