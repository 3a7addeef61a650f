#pragma once

#include "data/Enums.h"

#include <array>
#include <memory>
#include <vector>

/// One campaign level or arena floor.
struct LevelData {
    using Wave = std::vector<Enums::EnemyType>;

    bool IsBoss() const { return BossType != Enums::EnemyType::None; }

    int GridType = 0;                                  ///< The board's obstacle layout; 0 is none.
    int EnergyCost = 0;                                ///< Energy, or keys for an arena floor.
    int ForceChest = 0;                                ///< Above 0, the first win gives chest tier ForceChest - 1.
    Enums::LevelDrop Drop = Enums::LevelDrop::None;    ///< Campaign levels only.
    Enums::ItemType ArenaDrop = Enums::ItemType::None; ///< Arena floors only.
    std::array<int, 2> StarRequirements{};             ///< Most turns for two stars, and for three.
    float AttackBoost = 1;
    float HealthBoost = 1;
    int GlobalIndex = 0; ///< Running number within its table; the battle scales enemies by it.
    int DropAmount = 1;
    bool IsDark = false;
    int ArenaIndex = 0; ///< Set by the arena screen, like ArenaState.
    Enums::FloorState ArenaState = Enums::FloorState::Completed;
    Enums::EnemyType BossType = Enums::EnemyType::None;
    std::vector<Wave> Waves;
};

using LevelPtr = std::shared_ptr<LevelData>;
using LevelList = std::vector<LevelPtr>;
