#include "sdk/services/AnalyticsManager.h"

#include "battle/fight/LevelManager.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "engine/services/Analytics.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"

namespace {

using Parameter = Analytics::Parameters::Entry;

Parameter Level() {
    const LevelPtr level = LevelDB::GetCurrentSubLevel();
    return {"level", level ? level->GlobalIndex : 0};
}

Parameter XpLevel() {
    return {"xp_level", UserProfile::XPLevel()};
}

Parameter Power() {
    return {"team_power", AnalyticsManager::TeamPower};
}

Parameter LootItem() {
    return {"loot_item", ToString(LevelManager::SelectedLevelDrop)};
}

Parameter Progress() {
    return {"overal_progress", UserProfile::OverallLevelProgress()};
}

Parameter HeroName(int heroIndex) {
    return {"hero_name", HeroDB::GetData(heroIndex)->Name};
}

void GemsSpent(const char* on, int cost) {
    Analytics::CustomEvent("Gems_Spent", {{on, cost}});
}

void GoldSpent(const char* on, int cost) {
    if (cost > 0) Analytics::CustomEvent("Gold_Spent", {{on, cost}});
}

} // namespace

void AnalyticsManager::Wake() {
    ProfileSignals::LeveledUp.Subscribe(this, ReportXPLevelUp);
    ProfileSignals::LevelBeatFirstTime.Subscribe(this, ReportLevelBeatFirstTime);
    ProfileSignals::LevelRetried.Subscribe(this, ReportLevelRetried);
    ProfileSignals::HeroUnlock.Subscribe(this, ReportHeroUnlock);
    ProfileSignals::HeroEvolution.Subscribe(this, ReportHeroEvolution);
    ProfileSignals::HeroUpgrade.Subscribe(this, ReportHeroUpgrade);
    ProfileSignals::ShopUpgrade.Subscribe(this, [](Enums::EnemyType stall) { ReportShopUpgrade(ToInt(stall)); });
    ProfileSignals::MarketItemPurchase.Subscribe(this, ReportMarketItemPurchase);
}

void AnalyticsManager::ReportQuickLootAnalytics() {
    Analytics::CustomEvent("Quicklooted", {Level(), LootItem(), XpLevel()});
}

void AnalyticsManager::ReportLootRefresh(int gemCost) {
    Analytics::CustomEvent("Quickloot_Refresh", {Level(), {"gem_cost", gemCost}, LootItem(), XpLevel()});
    GemsSpent("quickLoot_refresh", gemCost);
}

void AnalyticsManager::ReportLevelDefeat() {
    Analytics::CustomEvent("Level_Defeat",
                           {Level(), {"wave_index", LevelManager::currentWaveIndex}, Power(), XpLevel()});
}

void AnalyticsManager::ReportLevelBeatFirstTime() {
    Analytics::CustomEvent("Level_Beat_FirstTime", {Level(), Power(), XpLevel()});
}

void AnalyticsManager::ReportLevelRetried() {
    Analytics::CustomEvent("Level_Rebeat", {Level(), Power(), XpLevel()});
}

void AnalyticsManager::ReportRevivePurchased(int timesPurchased, int gemCost) {
    Analytics::CustomEvent("Purchase_Revive", {Level(), {"timesPurchased", timesPurchased}, Power(), XpLevel()});
    GemsSpent("revive", gemCost);
}

void AnalyticsManager::ReportEnergyPurchased(int package, int gemCost) {
    if (gemCost <= 0) return Analytics::CustomEvent("Ads_Watched");
    Analytics::CustomEvent("Purchase_Energy", {{"package", package}});
    if (package == 1) GemsSpent("energy_small", gemCost);
    if (package == 2) GemsSpent("energy_big", gemCost);
}

void AnalyticsManager::ReportGoldPurchased(int package, int gemCost) {
    Analytics::CustomEvent("Purchase_Gold", {{"package", package}});
    GemsSpent("gold_package", gemCost);
}

void AnalyticsManager::ReportDarkGoldPurchased(int package, int gemCost) {
    Analytics::CustomEvent("Purchase_DarkGold", {{"package", package}});
    GemsSpent("darkgold_package", gemCost);
}

void AnalyticsManager::GoldConversion(int goldAmount, int gemCost) {
    Analytics::CustomEvent("Gold_Converted", {{"converted_gold", goldAmount}, {"gem_cost", gemCost}});
    GemsSpent("gold_converted", gemCost);
}

void AnalyticsManager::ChestPurchased(int cType, int gemCost) {
    Analytics::CustomEvent("Purchase_Chest", {{"chest_type", cType}});
    if (cType == ToInt(Enums::ChestTypes::ShopGem)) GemsSpent("chest_magic", gemCost);
    if (cType == ToInt(Enums::ChestTypes::ShopSuperGem)) GemsSpent("chest_mystic", gemCost);
}

void AnalyticsManager::ReportMarketItemPurchase(Enums::ItemType itemType, int quantity, int goldCost) {
    Analytics::CustomEvent(
        "Market_Item_Purchase",
        {{"item_type", ToString(itemType)}, {"quantity", quantity}, {"gold_cost", goldCost}, XpLevel()});
    GoldSpent("Market_Item", goldCost);
}

void AnalyticsManager::ReportShopSpeedup(int shopType, int gemCost) {
    Analytics::CustomEvent("Shop_Speedup", {{"shop_index", shopType}, {"gem_cost", gemCost}, XpLevel()});
    GemsSpent("shop_speedup", gemCost);
}

void AnalyticsManager::ReportShopUpgrade(int shopType) {
    Analytics::CustomEvent("Shop_Upgrade", {{"shop_index", shopType}, XpLevel()});
}

void AnalyticsManager::ReportShopUnlock(int shopType) {
    Analytics::CustomEvent("Shop_Unlock", {{"shop_index", shopType}, XpLevel()});
}

void AnalyticsManager::ReportHeroUnlock(int heroIndex) {
    Analytics::CustomEvent("Hero_Unlock", {HeroName(heroIndex), XpLevel()});
}

void AnalyticsManager::ReportHeroEvolution(int heroIndex, int stars) {
    Analytics::CustomEvent("Hero_Evolution", {HeroName(heroIndex), {"hero_stars", stars}, XpLevel()});
}

void AnalyticsManager::ReportHeroUpgrade(const std::string& heroName, int goldCost) {
    Analytics::CustomEvent("Hero_Upgrade", {{"hero_name", heroName}, {"gold_cost", goldCost}, XpLevel(), Progress()});
    GoldSpent("Hero_Upgrade", goldCost);
}

void AnalyticsManager::ReportXPLevelUp() {
    Analytics::CustomEvent("XP_Level_Up", {XpLevel(), Progress()});
}

void AnalyticsManager::ReportRateUs(bool yes) {
    Analytics::CustomEvent(yes ? "Rate_Us_YEAP" : "Rate_Us_NOPE");
}
