#pragma once

#include "engine/Engine.h"

/// Gives a particle effect its place among the sprites of its layer. They stand at queue 3000; greater is in front.
class ParticleSortLayerScript : public Component {
private:
    void Start() override;

    /// 0 for the usual one.
    int _renderQueue = Setting("renderQueue", 0);
};
