#pragma once

class AnalyticsManager {
public:
    static void ReportShopSpeedup(int /*shopType*/, int /*gemCost*/) {} // UNBUILT
};
