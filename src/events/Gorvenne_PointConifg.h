#pragma once

#include <string>

class Gorvenne_PointConifg {
public:
    enum class PointConifgEnum {
        Gorvenne_Liquidate,
        Gorvenne_Skip,
        Gorvenne_ReplaceHero,
        Gorvenne_TeamLeaderChange,
        Gorvenne_Arena,
        Gorvenne_Recovery,
        Gorvenne_Prepare,
        Gorvenne_UpgradeStore,
        Gorvenne_UpgradeStoreCompletion
    };
    static std::string GetPointString(PointConifgEnum) { return ""; } // UNBUILT
};
