#pragma once

#include "engine/Engine.h"

/// Enlarges a background that was drawn for 720 x 1280, so that it covers a screen twice as high as wide.
class OsvarinSDK_BgFitScale : public Component {
    void Wake() override;
};
