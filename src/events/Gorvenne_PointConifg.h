#pragma once

#include "engine/core/EnumNames.h"

/// The names under which the player's actions are reported to the publisher's tracking service.
class Gorvenne_PointConifg {
public:
    NAMED_MEMBER_ENUM(PointConifgEnum, Gorvenne_Liquidate, Gorvenne_Skip, Gorvenne_Recovery, Gorvenne_Prepare,
                      Gorvenne_UpgradeStore, Gorvenne_UpgradeStoreCompletion, Gorvenne_Buy, Gorvenne_BuyCompletion,
                      Gorvenne_BuyEnergy, Gorvenne_VideoEnergy, Gorvenne_OrdinaryBox, Gorvenne_MagicBox,
                      Gorvenne_MysteriousBox, Gorvenne_BuyNiamonds1, Gorvenne_BuyNiamonds2, Gorvenne_BuyNiamonds3,
                      Gorvenne_BuyNiamonds4, Gorvenne_BuyNiamonds5, Gorvenne_BuyNiamonds6, Gorvenne_BuyNovice,
                      Gorvenne_BuyHero1, Gorvenne_BuyHero2, Gorvenne_BuyHero3, Gorvenne_BuyHero4, Gorvenne_BuyMagicBox1,
                      Gorvenne_BuyMagicBox2, Gorvenne_BuyMysticalBox1, Gorvenne_BuyMysticalBox2, Gorvenne_HeroUpgrade,
                      Gorvenne_HeroUpgradeCompletion, Gorvenne_Arena, Gorvenne_ArenaCompletion, Gorvenne_OnlineRewards,
                      Gorvenne_RaiseLevel, Gorvenne_RaiseLevelCompletion, Gorvenne_TeamLeaderChange,
                      Gorvenne_ReplaceHero, Gorvenne_BuyGold1, Gorvenne_BuyGold2, Gorvenne_BuyGold3)

    /// `Gorvenne_BuyGold1` is "buyGold1". The service knows these names, so the enumerators keep their spelling.
    /// Empty for a value without a name.
    static std::string GetPointString(PointConifgEnum type);
    /// Tells the publisher's tracking service that the player did this.
    static void Report(PointConifgEnum type);
};
