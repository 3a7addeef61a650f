#pragma once

#include "engine/Engine.h"

/// Shows the publication licence on its node, if the game has one.
class Gorvenne_ADS : public Component {
private:
    void Start() override;
};
