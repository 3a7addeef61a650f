#pragma once

#include "data/records/HeroData.h"

/// The shop's current bundle of one campaign: figurines of one hero, a chest bundle or the starter pack.
class BundleData {
public:
    /// The figurine bundle of a hero of tier Common or above.
    explicit BundleData(HeroPtr hd);
    /// The starter pack, or else the campaign's current chest bundle.
    BundleData(bool starterPack, bool isDark);

    /// The text key of the name of figurine or chest bundle `index`, 0 to 3.
    static std::string NameKey(int index, bool isDark);
    bool SoldOut() const;

    int HeroIndex = 0;
    int FigReward = 0;
    int EnergyReward = 0;
    int GoldReward = 0;  ///< Dark gold in a dark bundle.
    int BundleIndex = 0; ///< The hero's tier - 1, the chest bundle's row, or -1 for the starter pack.
    int GemCost = 0;     ///< 0 for the bundles that are sold for money.
    int GemRewardPrice = 0;
    float GemStartRewardPrice = 0;
    int GemReward = 0;
    Enums::BundleTypes BundleType = Enums::BundleTypes::None;
    std::string BundleNameID;
    HeroPtr HeroData;
    bool IsDark = false;
};

using BundlePtr = std::shared_ptr<BundleData>;
