/*
 * Gathers numbered Tuning constants into lists and tables, so that callers can pick a value by
 * index. Each method builds its result anew and returns it by value, so no state is kept here,
 * calls may come in any order, and a caller can change its copy without touching the constants.
 * Position is the contract: the constant with suffix _n stands at index n, and in the tables a row
 * is one bundle whose columns are read by number. Reordering entries therefore changes what
 * callers get without any compile error.
 */
#include "data/Tuning.h"

Tuning::IntList Tuning::HeartStartMax() {
    return {HeartStartMax_0, HeartStartMax_1, HeartStartMax_2};
}

Tuning::FloatList Tuning::HeartsProbability() {
    return {HeartsProbability_0, HeartsProbability_1, HeartsProbability_2};
}

// Six entries, as in StoreDurationAddOn, so an index from 0 to 5 is valid in both lists.
Tuning::FloatList Tuning::StoreEarningsAddOn() {
    return {StoreEarningsAddOn_0, StoreEarningsAddOn_1, StoreEarningsAddOn_2,
            StoreEarningsAddOn_3, StoreEarningsAddOn_4, StoreEarningsAddOn_5};
}

Tuning::IntList Tuning::StoreDurationAddOn() {
    return {StoreDurationAddOn_0, StoreDurationAddOn_1, StoreDurationAddOn_2,
            StoreDurationAddOn_3, StoreDurationAddOn_4, StoreDurationAddOn_5};
}

// Two entries, the same length as the GemChestRewards lists, so an index that is valid here is
// valid there too.
Tuning::IntList Tuning::GemChestCosts() {
    return {GemChestCosts_0, GemChestCosts_1};
}

Tuning::IntList Tuning::GemChestCosts_Dark() {
    return {GemChestCosts_Dark_0, GemChestCosts_Dark_1};
}

Tuning::IntList Tuning::GemChestRewardsGold() {
    return {GemChestRewardsGold_0, GemChestRewardsGold_1};
}

Tuning::IntList Tuning::GemChestRewardsFigurines() {
    return {GemChestRewardsFigurines_0, GemChestRewardsFigurines_1};
}

Tuning::IntList Tuning::GemChestRewardsIngredients() {
    return {GemChestRewardsIngredients_0, GemChestRewardsIngredients_1};
}

Tuning::IntList Tuning::GemChestRewardsTokens() {
    return {GemChestRewardsTokens_0, GemChestRewardsTokens_1};
}

// Keeps the two positions of the list without the _Dark suffix, so code that switches between the
// two can keep its index.
Tuning::IntList Tuning::GemChestRewardsGold_Dark() {
    return {GemChestRewardsGold_Dark_0, GemChestRewardsGold_Dark_1};
}

Tuning::IntList Tuning::GemChestRewardsFigurines_Dark() {
    return {GemChestRewardsFigurines_Dark_0, GemChestRewardsFigurines_Dark_1};
}

Tuning::IntList Tuning::GemChestRewardsIngredients_Dark() {
    return {GemChestRewardsIngredients_Dark_0, GemChestRewardsIngredients_Dark_1};
}

Tuning::IntList Tuning::GemChestRewardsTokens_Dark() {
    return {GemChestRewardsTokens_Dark_0, GemChestRewardsTokens_Dark_1};
}

Tuning::IntList Tuning::ShopGemOrder() {
    return {ShopGemOrder_0, ShopGemOrder_1, ShopGemOrder_2, ShopGemOrder_3, ShopGemOrder_4, ShopGemOrder_5};
}

// Has as many entries as ShopGemPackagesPrice and ShopGemOrder; a package added here needs an
// entry in those lists as well if one index is to serve all three.
Tuning::IntList Tuning::ShopGemPackages() {
    return {ShopGemPackages_0, ShopGemPackages_1, ShopGemPackages_2,
            ShopGemPackages_3, ShopGemPackages_4, ShopGemPackages_5};
}

Tuning::IntList Tuning::ShopGemPackagesPrice() {
    return {ShopGemPackagesPrice_0, ShopGemPackagesPrice_1, ShopGemPackagesPrice_2,
            ShopGemPackagesPrice_3, ShopGemPackagesPrice_4, ShopGemPackagesPrice_5};
}

// Three entries, matched in length by ShopCoinPackagesPrices.
Tuning::IntList Tuning::ShopCoinPackages() {
    return {ShopCoinPackages_0, ShopCoinPackages_1, ShopCoinPackages_2};
}

Tuning::IntList Tuning::ShopCoinPackagesPrices() {
    return {ShopCoinPackagesPrices_0, ShopCoinPackagesPrices_1, ShopCoinPackagesPrices_2};
}

Tuning::IntList Tuning::DarkShopCoinPackages() {
    return {DarkShopCoinPackages_0, DarkShopCoinPackages_1, DarkShopCoinPackages_2};
}

Tuning::IntList Tuning::DarkShopCoinPackagesPrices() {
    return {DarkShopCoinPackagesPrices_0, DarkShopCoinPackagesPrices_1, DarkShopCoinPackagesPrices_2};
}

// Five entries, like ShopFigurineCostIncremental, so both accept an index from 0 to 4.
Tuning::IntList Tuning::ShopFigurineCost() {
    return {ShopFigurineCost_0, ShopFigurineCost_1, ShopFigurineCost_2, ShopFigurineCost_3, ShopFigurineCost_4};
}

Tuning::IntList Tuning::ShopFigurineCostIncremental() {
    return {ShopFigurineCostIncremental_0, ShopFigurineCostIncremental_1, ShopFigurineCostIncremental_2,
            ShopFigurineCostIncremental_3, ShopFigurineCostIncremental_4};
}

Tuning::IntList Tuning::ShopKeyPrices() {
    return {ShopKeyPrices_0, ShopKeyPrices_1, ShopKeyPrices_2, ShopKeyPrices_3, ShopKeyPrices_4, ShopKeyPrices_5};
}

// Gems for a single figurine. BundleData reads it at the hero's tier minus 1, so a hero of tier 2
// gets BundleFigCost_1. The constants' names have no plural, which matters when searching for
// them.
Tuning::IntList Tuning::BundleFigCosts() {
    return {BundleFigCost_0, BundleFigCost_1, BundleFigCost_2, BundleFigCost_3};
}

Tuning::IntList Tuning::DarkBundleFigCosts() {
    return {DarkBundleFigCost_0, DarkBundleFigCost_1, DarkBundleFigCost_2, DarkBundleFigCost_3};
}

Tuning::IntList Tuning::NewUserPrices() {
    return {NewUserRewardPrice_0, NewUserRewardPrice_1, NewUserRewardPrice_2};
}

Tuning::IntList Tuning::PassPayPrices() {
    return {PassPayPrice_0, PassPayPrice_1};
}

// A list of one, so 0 is the only valid index. The braces make it hold the price itself; with
// parentheses a std::vector would take the number as its length.
Tuning::IntList Tuning::DailyTimePrices() {
    return {DailyTimePrice_0};
}

Tuning::IntList Tuning::EvoPrices() {
    return {EvoPrice_0, EvoPrice_1, EvoPrice_2, EvoPrice_3, EvoPrice_4};
}

// The sixth entry is a literal 0 rather than a constant, which keeps index 5 within range.
Tuning::IntList Tuning::_heroUnlockFigurineRequirement() {
    return {HeroUnlockFigurineRequirement_0, HeroUnlockFigurineRequirement_1, HeroUnlockFigurineRequirement_2,
            HeroUnlockFigurineRequirement_3, HeroUnlockFigurineRequirement_4, 0};
}

// Columns are energy, gold and the base price in gems. BundleData's hero constructor picks the row
// by the hero's tier minus 1 and adds the price of the figurines to column 2, so that column is
// not the full price.
Tuning::IntTable Tuning::FigBundlePackages() {
    return {{FigBundleEnergy_0, FigBundlePackagesGold_0, FigBundlePriceBaseInGems_0},
            {FigBundleEnergy_1, FigBundlePackagesGold_1, FigBundlePriceBaseInGems_1},
            {FigBundleEnergy_2, FigBundlePackagesGold_2, FigBundlePriceBaseInGems_2},
            {FigBundleEnergy_3, FigBundlePackagesGold_3, FigBundlePriceBaseInGems_3}};
}

// Same rows and columns as FigBundlePackages, with dark gold in column 1, because BundleData reads
// both tables with the same code.
Tuning::IntTable Tuning::DarkFigBundlePackages() {
    return {{DarkFigBundleEnergy_0, DarkFigBundlePackagesDarkGold_0, DarkFigBundlePriceBaseInGems_0},
            {DarkFigBundleEnergy_1, DarkFigBundlePackagesDarkGold_1, DarkFigBundlePriceBaseInGems_1},
            {DarkFigBundleEnergy_2, DarkFigBundlePackagesDarkGold_2, DarkFigBundlePriceBaseInGems_2},
            {DarkFigBundleEnergy_3, DarkFigBundlePackagesDarkGold_3, DarkFigBundlePriceBaseInGems_3}};
}

// Columns are energy, gold, gems and price. BundleData takes the first three by number, so a new
// column belongs at the end.
Tuning::IntTable Tuning::ChestBundles() {
    return {{ChestBundleEnergy_0, ChestBundleGold_0, ChestBundleGems_0, ChestBundlePrice_0},
            {ChestBundleEnergy_1, ChestBundleGold_1, ChestBundleGems_1, ChestBundlePrice_1},
            {ChestBundleEnergy_2, ChestBundleGold_2, ChestBundleGems_2, ChestBundlePrice_2},
            {ChestBundleEnergy_3, ChestBundleGold_3, ChestBundleGems_3, ChestBundlePrice_3}};
}

// Must keep the column order of ChestBundles, since BundleData chooses one of the two tables and
// then reads either in the same way.
Tuning::IntTable Tuning::DarkChestBundles() {
    return {{DarkChestBundleEnergy_0, DarkChestBundleGold_0, DarkChestBundleGems_0, DarkChestBundlePrice_0},
            {DarkChestBundleEnergy_1, DarkChestBundleGold_1, DarkChestBundleGems_1, DarkChestBundlePrice_1},
            {DarkChestBundleEnergy_2, DarkChestBundleGold_2, DarkChestBundleGems_2, DarkChestBundlePrice_2},
            {DarkChestBundleEnergy_3, DarkChestBundleGold_3, DarkChestBundleGems_3, DarkChestBundlePrice_3}};
}
