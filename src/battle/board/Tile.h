#pragma once

#include "data/Enums.h"

class Tile : public Component {
public:
    void InfectTile(Enums::EnemyType) {} // UNBUILT
    void AnimateRevive(float) {}         // UNBUILT
};
