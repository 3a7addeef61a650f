#pragma once

#include "data/Enums.h"
#include "data/records/ArenaOfferData.h"

#include <string>
#include <vector>

class StoreData;

/// Every balance value of the game (see TuningValues.inc) and the formulas on top of them.
/// Read a value when it is needed: the remote settings can change it between frames.
class Tuning {
public:
    using IntList = std::vector<int>;
    using FloatList = std::vector<float>;
    using IntTable = std::vector<IntList>;

#define FIXED(type, name, ...) static type name;
#define REMOTE_AS(key, type, name, ...) static type name;
#include "data/TuningValues.inc"

    static OrderedMap<std::string, int> NowLevelData;
    /// By hero tier, the fewest and the most figurines of a bundle.
    static OrderedMap<Enums::HeroTier, IntList> FigBundleTierPackagesMinMax;
    static OrderedMap<Enums::ItemType, ArenaOfferData::ArrayTable> ArenaShopStats;

    /// Starts from the defaults and follows the remote settings from now on.
    static void Init();
    /// Takes every value that the remote settings hold; the others stay as they are.
    static void HandleRemoteUpdate();
    static void ResetTimerValues();

    // The numbered families, as lists.
    static IntList HeartStartMax();
    static FloatList HeartsProbability();
    static FloatList StoreEarningsAddOn();
    static IntList StoreDurationAddOn();
    static IntList GemChestCosts();
    static IntList GemChestCosts_Dark();
    static IntList GemChestRewardsGold();
    static IntList GemChestRewardsFigurines();
    static IntList GemChestRewardsIngredients();
    static IntList GemChestRewardsTokens();
    static IntList GemChestRewardsGold_Dark();
    static IntList GemChestRewardsFigurines_Dark();
    static IntList GemChestRewardsIngredients_Dark();
    static IntList GemChestRewardsTokens_Dark();
    static IntList ShopGemOrder();
    static IntList ShopGemPackages();
    static IntList ShopGemPackagesPrice();
    static IntList ShopCoinPackages();
    static IntList ShopCoinPackagesPrices();
    static IntList DarkShopCoinPackages();
    static IntList DarkShopCoinPackagesPrices();
    static IntList ShopFigurineCost();
    static IntList ShopFigurineCostIncremental();
    static IntList ShopKeyPrices();
    static IntList BundleFigCosts();
    static IntList DarkBundleFigCosts();
    static IntList NewUserPrices();
    static IntList PassPayPrices();
    static IntList DailyTimePrices();
    static IntList EvoPrices();
    static IntList _heroUnlockFigurineRequirement();
    // A row for each bundle: energy, gold, base price in gems.
    static IntTable FigBundlePackages();
    static IntTable DarkFigBundlePackages();
    // A row for each bundle: energy, gold, gems, price in money.
    static IntTable ChestBundles();
    static IntTable DarkChestBundles();

    /// The seven diagnostic texts, joined and logged.
    static std::string DebugLoad();

    // Battle.
    /// `matchCount` is the number of matches of the current move.
    static int GetBadLuckModifier(int matchCount);
    static int GetHeartTurnMax(int heartsOnBoard);
    static float GetMatchBonus(int matchSize);

    // Heroes and stalls.
    static int GetHeroUnlockFigurineRequirement(int tierValue, int heroIndex);
    static int GetHeroXpReward(int stars);
    /// The player level that the stall's next star asks for.
    static int GetStoreXpLevelRequired(const StoreData& data);

    // Prices, in gems.
    static bool IsSlashPriceOn() { return ShowSlashedPrices != 0; }
    static int GetRefreshLootCost();
    static int GetPriceOfCoinConversion(int coins);
    static int GetPriceOfDarkCoinConversion(int darkCoins);
    static int GetSpeedUpCost(int missingCoins);
    static int GetEvoPrice(int evoIndex);
    static int GetSpicePrice(int spiceIndex);

    // Chests, gifts and the market.
    static bool IsMarketUnlocked();
    static int GetEnergyMarketRolls();
    static int ShopGoldChestLevelUpRequirement();
    /// Draws whether a chest favours the heroes that are nearest to being unlocked.
    static bool IsChestAssistanceEnabled(bool isDark);
    /// Draws the number of cards over which `total` items are spread.
    static int GetRewardDistributionMax(Enums::ItemType type, int total);
    /// The number of icons that fly for a reward.
    static int GetFXParticleAmount(Enums::ItemType type, int amount);
    static float GetGiftEnergyChance();
    static float GetGiftGemChance();

    // Prizes of the arena floor being fought, ArenaDB::CurrentFloorData.
    static int ArenaTokensRewardQuantity();
    static int GetArenaXPReward();
    static int GetArenaGemsReward();
    static int GetArenaEnergyReward();
    static int GetArenaGoldReward(bool isDark);
    static int GetArenaFigurinesReward();
    static int GetArenaTokensReward();
    /// The finale's coins for prize `index` in arena number `arena`.
    static int GetArenaCoinPrize(int index, int arena);
};
