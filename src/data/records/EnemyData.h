#pragma once

#include "data/Enums.h"

#include <string>

/// One kind of enemy, before the battle scales it by the level.
struct EnemyData {
    Enums::EnemyType Type = Enums::EnemyType::None;
    Enums::TileType TileType = Enums::TileType::None;
    std::string Prefix; ///< Stem of its sprite names.
    int Damage = 0;
    int HealthCap = 0;
    int AttackPace = 0; ///< Turns between its attacks.
};
