#pragma once

class AnalyticsManager {
public:
    static void ReportShopSpeedup(int /*shopType*/, int /*gemCost*/) {}           // UNBUILT
    static void ReportRevivePurchased(int /*timesPurchased*/, int /*gemCost*/) {} // UNBUILT
    static void ReportQuickLootAnalytics() {}                                     // UNBUILT
    static void ReportLootRefresh(int /*gemCost*/) {}                             // UNBUILT
    static inline int TeamPower = 0;
    static void ReportRateUs(bool /*yes*/) {}                                // UNBUILT
    static void ReportEnergyPurchased(int /*package*/, int /*gemCost*/) {}   // UNBUILT
    static void ReportGoldPurchased(int /*package*/, int /*gemCost*/) {}     // UNBUILT
    static void ReportDarkGoldPurchased(int /*package*/, int /*gemCost*/) {} // UNBUILT
    static void GoldConversion(int /*goldAmount*/, int /*gemCost*/) {}       // UNBUILT
    static void ReportLevelDefeat() {}                                       // UNBUILT
};
