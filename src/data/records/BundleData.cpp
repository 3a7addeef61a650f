/*
 * Fills in what a shop bundle contains and what it costs in gems. One constructor sizes a figurine
 * bundle to what the hero still lacks; the other makes a starter pack or the chest bundle that the
 * profile's index points to. Both take their numbers from Tuning, by campaign, while SoldOut asks
 * the profile each time.
 */
#include "data/records/BundleData.h"

#include "data/Tuning.h"
#include "profile/UserProfile.h"

// The hero must not be null. The name key is built from hd->IsDark because the member IsDark is
// declared last and has no value yet at that point.
BundleData::BundleData(HeroPtr hd)
    : HeroIndex(hd->Index), BundleIndex(hd->TierValue() - 1), BundleType(Enums::BundleTypes::Fig),
      BundleNameID(NameKey(BundleIndex, hd->IsDark)), HeroData(hd), IsDark(hd->IsDark) {
    // A bundle that is rebuilt at load may be for a hero whose figurines have been found since.
    const int missing = std::max(1, hd->FigCost() - UserProfile::GetFigurines(hd->Index));
    // Rounds up to a multiple of 5: 12 missing gives 16 / 5 * 5 = 15, and 10 stays 10. The minimum
    // of 1 above means that the bundle holds at least 5.
    FigReward = (missing + 4) / 5 * 5;

    // The row is copied, since the table is a temporary that is gone after this statement.
    const Tuning::IntList package =
        (IsDark ? Tuning::DarkFigBundlePackages() : Tuning::FigBundlePackages()).at(BundleIndex);
    const int figurinePrice = (IsDark ? Tuning::DarkBundleFigCosts() : Tuning::BundleFigCosts()).at(BundleIndex);
    EnergyReward = package[0];
    GoldReward = package[1];
    // The rounded count is charged, not the missing one.
    GemCost = package[2] + figurinePrice * FigReward;
}

BundleData::BundleData(bool starterPack, bool isDark) : IsDark(isDark) {
    if (starterPack) {
        BundleType = Enums::BundleTypes::Starter;
        BundleIndex = -1;
        BundleNameID = isDark ? "dark_shop_bundle_starter" : "shop_bundle_starter";
        EnergyReward = isDark ? Tuning::DarkStarterPackageEnergy : Tuning::StarterPackageEnergy;
        GoldReward = isDark ? Tuning::DarkStarterPackageGold : Tuning::StarterPackageGold;
        GemReward = isDark ? Tuning::DarkStarterPackageGems : Tuning::StarterPackageGems;
        return;
    }
    BundleType = Enums::BundleTypes::Chest;
    BundleIndex = isDark ? UserProfile::BundleChestIndexDark() : UserProfile::BundleChestIndex();
    BundleNameID = NameKey(BundleIndex, isDark);
    const Tuning::IntList contents = (isDark ? Tuning::DarkChestBundles() : Tuning::ChestBundles()).at(BundleIndex);
    EnergyReward = contents[0];
    GoldReward = contents[1];
    GemReward = contents[2];
}

std::string BundleData::NameKey(int index, bool isDark) {
    return fmt::format("{}shop_bundle_{}", isDark ? "dark_" : "", index);
}

// The profile has one flag per campaign, not per bundle, so this answers for whichever bundle is
// current.
bool BundleData::SoldOut() const {
    return IsDark ? UserProfile::BundlePurchased_Dark : UserProfile::BundlePurchased;
}
