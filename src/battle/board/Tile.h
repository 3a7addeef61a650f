#pragma once

#include "data/Enums.h"

class Tile : public Component {
public:
    static inline Enums::TileType LastType = Enums::TileType::Red;
    void InfectTile(Enums::EnemyType) {} // UNBUILT
    void AnimateRevive(float) {}         // UNBUILT
};
