#pragma once

#include "data/records/AmuletData.h"

#include <vector>

/// The six class amulets, the gemstones that each of their steps needs, and the odds of finding gemstones.
class AmuletDB {
public:
    /// Raised once a class's heroes have the stats of its upgraded amulet; the hero and team screens redraw on it.
    static inline Signal<Enums::HeroClass> Upgraded;

    /// Needs the hero table and the profile.
    static void Init();
    /// Reads the table as `Init` does, but without the profile, refusing one that lacks a row or a negative need.
    static void Verify();

    /// Null for a class without an amulet.
    static AmuletPtr GetData(Enums::HeroClass heroClass);
    static const std::vector<AmuletPtr>& GetAllData();
    /// The gemstones that raise an amulet from raw level `lvl`; -1 asks for the unlock.
    static DropCounts GetMaterialsRequirements(Enums::HeroClass heroClass, int lvl);

    static bool IsDropMaterial(Enums::LevelDrop drop) { return Enums::IsDropMaterial(drop); }
    static Enums::MaterialTiers GetMaterialTier(Enums::LevelDrop drop);
    /// True for the grades above GoldCommon, of which the game has none so far.
    static bool IsMaterialGold(Enums::LevelDrop drop);
    static int GetMaterialValue(Enums::LevelDrop drop, int amount);
    /// Draws a grade with the odds of chest 0, 1 or 2 and returns its five gemstones.
    static std::vector<Enums::LevelDrop> GetMaterialDrawList(int chestIndex);
};
