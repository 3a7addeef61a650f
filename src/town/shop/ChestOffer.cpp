/*
 * Puts together what a chest costs and holds from the tuning tables, and takes the payment for it.
 * Each offer carries the profile's getter and setter for its own kind of key, so HasKeys and Pay
 * work alike for every chest. An offer is built anew on each call to For and reads the tuning and
 * level of that moment.
 */
#include "town/shop/ChestOffer.h"

#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "profile/UserProfile.h"

namespace {

ChestOffer GoldChest() {
    // The tables are read with at, which throws outside their range, so a level above the maximum
    // uses the last permitted entry.
    const int level = std::clamp(UserProfile::ChestLevel(), 0, Tuning::ChestLevelMax);
    return {.Keys = UserProfile::Keys,
            .SetKeys = UserProfile::SetKeys,
            .keyCost = Tuning::GoldChestCostInKeys,
            .tokens = Tuning::ShopGoldChestRewardTokens.at(level),
            .ingredients = Tuning::ShopGoldChestRewardIngredients.at(level),
            .figurines = Tuning::ShopGoldChestRewardFigurine};
}

ChestOffer DarkGoldChest() {
    return {.Keys = UserProfile::DarkKeys,
            .SetKeys = UserProfile::SetDarkKeys,
            .keyCost = Tuning::GoldChestCostInDarkKeys,
            .tokens = Tuning::ShopGoldChestRewardTokens_Dark,
            .ingredients = Tuning::ShopGoldChestRewardMaterials_Dark,
            .figurines = Tuning::ShopGoldChestRewardFigurine_Dark};
}

// The flag doubles as an index into the tuning tables: false reads entry 0, true entry 1.
ChestOffer GemChest(bool super) {
    return {.Keys = super ? UserProfile::SuperGemKeys : UserProfile::GemKeys,
            .SetKeys = super ? UserProfile::SetSuperGemKeys : UserProfile::SetGemKeys,
            .keyCost = super ? Tuning::GemSuperChestCostInKeys : Tuning::GemChestCostInKeys,
            .gemCost = Tuning::GemChestCosts().at(super),
            .tokens = Tuning::GemChestRewardsTokens().at(super),
            .ingredients = Tuning::GemChestRewardsIngredients().at(super),
            .figurines = Tuning::GemChestRewardsFigurines().at(super),
            .gold = Tuning::GemChestRewardsGold().at(super)};
}

// Also names dark gold as the chest's gold, which Pay uses when it checks for room.
ChestOffer DarkGemChest(bool super) {
    return {.Keys = super ? UserProfile::DarkSuperGemKeys : UserProfile::DarkGemKeys,
            .SetKeys = super ? UserProfile::SetDarkSuperGemKeys : UserProfile::SetDarkGemKeys,
            .keyCost = super ? Tuning::GemSuperChestCostInDarkKeys : Tuning::GemChestCostInDarkKeys,
            .gemCost = Tuning::GemChestCosts_Dark().at(super),
            .tokens = Tuning::GemChestRewardsTokens_Dark().at(super),
            .ingredients = Tuning::GemChestRewardsIngredients_Dark().at(super),
            .figurines = Tuning::GemChestRewardsFigurines_Dark().at(super),
            .gold = Tuning::GemChestRewardsGold_Dark().at(super),
            .goldType = Enums::ItemType::DarkGold};
}

} // namespace

ChestOffer ChestOffer::For(ChestsPages page, bool isDark) {
    if (page == ChestsPages::GoldenChest) return isDark ? DarkGoldChest() : GoldChest();
    // Any page but the golden and the super one, None included, gets the plain gem chest.
    const bool super = page == ChestsPages::GemSuperChest;
    return isDark ? DarkGemChest(super) : GemChest(super);
}

ChestOffer::Payment ChestOffer::Pay() const {
    // Checked before anything is spent, so a refusal for lack of room costs neither keys nor gems.
    if (!UserProfile::CanTake({{goldType, gold}})) return Payment::NoRoom;
    // Keys go first even if the gems would suffice: with 12 keys and a cost of 10, 2 keys remain
    // and the gems are untouched.
    if (HasKeys()) {
        SetKeys(Keys() - keyCost);
        return Payment::Keys;
    }
    // The test for a price comes first, as the optional may be empty when it is read. Gems equal
    // to the price are enough.
    if (!gemCost || UserProfile::Gems() < *gemCost) return Payment::Refused;
    UserProfile::SetGems(UserProfile::Gems() - *gemCost);
    return Payment::Gems;
}
