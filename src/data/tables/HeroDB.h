#pragma once

#include "data/records/HeroData.h"

/// The table of the heroes of both campaigns. It owns the records, which everyone shares and changes in place.
class HeroDB {
public:
    /// Needs the stall table, which makes the items that the heroes evolve with.
    static void Init();

    /// Null when there is no such hero.
    static HeroPtr GetData(int index);
    /// The light heroes, in table order.
    static HeroList GetAllData();
    static HeroList GetAllData_Dark();
    /// The heroes of one campaign, in table order.
    static HeroList GetCampaignData(bool isDark) { return isDark ? GetAllData_Dark() : GetAllData(); }
    static HeroList GetHeroesByTier(const std::vector<Enums::HeroTier>& tiers, bool isDark);
    static Enums::HeroTier GetTokenRarity(Enums::LevelDrop drop) { return GetRarityByIndex(static_cast<int>(drop)); }
    static Enums::HeroTier GetRarityByIndex(int index);

    /// What the hero needs to evolve from `stars` to the next star.
    static EvoCounts GetEvoRequirements(int heroIndex, int stars);
    /// The heroes whose row names the item, locked ones included.
    static std::vector<int> GetListOfHeroesByEvo(Enums::Evos evo);
    /// The indices of the strongest unlocked heroes, strongest first.
    static std::vector<int> GetHighestHeroesByStockPower(int amount, bool isDark);
    static int GetHeroesUnlockedCount(bool isDark);
    /// Counts the heroes that are locked and not yet ready to unlock.
    static int GetHeroesLockedCount(bool isDark);

    static void UpdateStatsPerClass(Enums::HeroClass heroClass);
    /// Gives every hero its stars and level from `progress`, which maps hero indices to records of the two. Stars
    /// beyond what the table allows a hero stay in `progress`, and the hero plays with its most.
    template <class ProgressMap>
    static void UpdateStats(const ProgressMap& progress) {
        for (const HeroPtr& hero : AllHeroes()) {
            if (const auto* owned = progress.Find(hero->Index))
                hero->UpdateHeroStats(std::min(owned->Stars, hero->StarMax), owned->Level);
            else
                hero->UpdateHeroStats(-1, hero->LevelStart());
        }
    }

    /// The sprite name of a board tile's icon. A colour is `unlocked` while a hero of it is able to fight.
    static std::string GetTileIconPrefix(Enums::TileType colour, int multiplier, bool unlocked, bool outlined);

private:
    static const HeroList& AllHeroes();
};
