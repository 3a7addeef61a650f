#pragma once

#include "data/records/ItemCounts.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The table of the thirty market stalls, one for each chapter.
class StoreDB {
public:
    /// One row of the table.
    struct StoreDataRaw {
        Enums::StageType Stage = Enums::StageType::Forest;
        Enums::EnemyType Type = Enums::EnemyType::None; ///< The enemy whose bubbles open the stall.
        int Index = 0;
        int Duration = 0; ///< Of a one-star cycle, in minutes.
        int Payout = 0;
        int UnlockAt = 0; ///< The number of the level whose win unlocks the stall.
        int VendorOffset = 0;
        int StarsRequirement = 0; ///< Level stars that open the stall's chapter.
        std::string NameKey;
        std::string ChapterKey;
        Enums::Evos Evo = Enums::Evos::None;
    };

    static constexpr int maxStars = 6;
    /// Where the coin sign stands, for the stalls that move it.
    static const std::map<Enums::EnemyType, Vec2> SignOffsets;

    /// Needs the level table.
    static void Init();

    /// Null for a type that has no stall.
    static const StoreDataRaw* GetStoreDataRaw(Enums::EnemyType type);
    static const std::vector<StoreDataRaw>& GetAllStoreDataRaw();
    /// By chapter, the number of the level whose win unlocks the chapter's stall.
    static std::vector<int> GetRestLevelRequirements(Enums::StageType stage);
    /// By chapter, the level stars that open it.
    static std::vector<int> GetStarRequirements(Enums::StageType stage);
    /// The spices that raise a stall from `stars` to the next star.
    static DropCounts GetIngredientsRequirements(Enums::EnemyType type, int stars);
    static std::vector<Enums::EnemyType> GetListOfStallsByIngredient(Enums::LevelDrop drop);
    static Enums::EnemyType GetStallByEvo(Enums::Evos evo);
    static int GetSpiceRarity(Enums::LevelDrop drop);
    /// The spice of the table's `position`-th spice column.
    static Enums::LevelDrop GetIngIndex(int position);
};
