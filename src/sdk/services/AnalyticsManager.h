#pragma once

class AnalyticsManager {
public:
    static void ReportShopSpeedup(int /*shopType*/, int /*gemCost*/) {}           // UNBUILT
    static void ReportRevivePurchased(int /*timesPurchased*/, int /*gemCost*/) {} // UNBUILT
    static void ReportQuickLootAnalytics() {}                                     // UNBUILT
    static void ReportLootRefresh(int /*gemCost*/) {}                             // UNBUILT
    static inline int TeamPower = 0;
};
