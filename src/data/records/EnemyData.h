#pragma once

#include "data/Enums.h"

#include <string>

/// One kind of enemy, before the battle scales it by the level.
struct EnemyData {
    // Its pictures, named after its prefix. The dark campaign draws its own.
    std::string BubbleSprite() const { return Prefix + "_bubble"; }
    /// What the names of its animations' frames begin with.
    std::string Stem(bool isDark) const { return (isDark ? "dark_" : "") + Prefix; }
    std::string IdleFrames(bool isDark = false) const { return Stem(isDark) + "_idle_"; }
    std::string HitSprite(bool isDark) const { return Stem(isDark) + "_gethit"; }
    /// Only the species of the campaigns have a dark twin; the arena's have none.
    bool HasDarkTwin() const { return ToInt(Type) < Enums::ArenaEnemyIndexStart; }

    Enums::EnemyType Type = Enums::EnemyType::None;
    Enums::TileType TileType = Enums::TileType::None;
    std::string Prefix; ///< Stem of its sprite names.
    int Damage = 0;
    int HealthCap = 0;
    int AttackPace = 0; ///< Turns between its attacks.
};
