#pragma once

#include "engine/Engine.h"

/// Watches for the turn of the day, in every scene, and puts the new-user and daily packs on sale again.
class Gorvenne_OnLineCalu : public Component {
    void Wake() override { Scenes::MakePersistent(this); }
    void Update() override;
};
