#pragma once

#include <string>

class Gorvenne_PointConifg {
public:
    enum class PointConifgEnum {
        Gorvenne_Buy,
        Gorvenne_BuyCompletion,
        Gorvenne_BuyEnergy,
        Gorvenne_VideoEnergy,
        Gorvenne_BuyNovice,
        Gorvenne_ArenaCompletion,
        Gorvenne_BuyNiamonds1,
        Gorvenne_BuyNiamonds2,
        Gorvenne_BuyNiamonds3,
        Gorvenne_BuyNiamonds4,
        Gorvenne_BuyNiamonds5,
        Gorvenne_BuyNiamonds6,
        Gorvenne_BuyHero1,
        Gorvenne_BuyHero2,
        Gorvenne_BuyHero3,
        Gorvenne_BuyHero4,
        Gorvenne_BuyMagicBox1,
        Gorvenne_BuyMagicBox2,
        Gorvenne_BuyMysticalBox1,
        Gorvenne_BuyMysticalBox2,
        Gorvenne_BuyGold1,
        Gorvenne_BuyGold2,
        Gorvenne_BuyGold3,
        Gorvenne_HeroUpgrade,
        Gorvenne_HeroUpgradeCompletion,
        Gorvenne_RaiseLevel,
        Gorvenne_RaiseLevelCompletion,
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
