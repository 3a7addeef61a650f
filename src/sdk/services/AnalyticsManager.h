#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// The game's own play and economy events. The screens report theirs; the component reports the profile's.
class AnalyticsManager : public Component {
public:
    /// As the team screen last worked it out.
    static inline int TeamPower = 0;

    static void ReportQuickLootAnalytics();
    static void ReportLootRefresh(int gemCost);
    static void ReportLevelDefeat();
    static void ReportLevelBeatFirstTime();
    static void ReportLevelRetried();
    static void ReportRevivePurchased(int timesPurchased, int gemCost);

    /// A cost of 0 stands for a rewarded video.
    static void ReportEnergyPurchased(int package, int gemCost);
    static void ReportGoldPurchased(int package, int gemCost);
    static void ReportDarkGoldPurchased(int package, int gemCost);
    static void GoldConversion(int goldAmount, int gemCost);
    static void ChestPurchased(int cType, int gemCost);
    static void ReportMarketItemPurchase(Enums::ItemType itemType, int quantity, int goldCost);

    static void ReportShopSpeedup(int shopType, int gemCost);
    static void ReportShopUpgrade(int shopType);
    static void ReportShopUnlock(int shopType);

    static void ReportHeroUnlock(int heroIndex);
    static void ReportHeroEvolution(int heroIndex, int stars);
    static void ReportHeroUpgrade(const std::string& heroName, int goldCost);
    static void ReportXPLevelUp();
    static void ReportRateUs(bool yes);

private:
    void Wake() override;
};
