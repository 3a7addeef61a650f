/*
 * Turns a shop index into the goods, price and report point of a purchase, and books it into the
 * player's profile. A gem pack, the starter pack and a chest bundle each have a builder that
 * yields the same Product. CanDeliver and Deliver choose among them by the same rule, so the check
 * sees the amounts that are paid out. A bundle with a negative index means the starter pack.
 */
#include "map/prompts/PaidGoods.h"

#include "app/StateManager.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "map/prompts/PromptKit.h"
#include "profile/OwedChests.h"

using namespace prompts;
using Enums::BundleTypes;
using enum Point;

namespace {

struct Product {
    PaidGoods goods;
    int price;
    Point point;
};

Product GemPack(int index) {
    constexpr std::array kPoints{Gorvenne_BuyNiamonds1, Gorvenne_BuyNiamonds2, Gorvenne_BuyNiamonds3,
                                 Gorvenne_BuyNiamonds4, Gorvenne_BuyNiamonds5, Gorvenne_BuyNiamonds6};
    // Doubled until the flag is set, which Record does after a gem pack: a pack of 300 gives 600
    // the first time, 300 later.
    const int factor = UserProfile::isGetFirstDouble() ? 1 : 2;
    // A longer price table needs more entries in kPoints, whose at() throws past index 5.
    return {{.index = index, .gems = Tuning::ShopGemPackages().at(index) * factor},
            Tuning::ShopGemPackagesPrice().at(index),
            kPoints.at(index)};
}

Product StarterPack(bool isDark) {
    const BundleData pack(true, isDark);
    return {{BundleTypes::Starter, pack.BundleIndex, isDark, pack.GemReward, pack.GoldReward, pack.EnergyReward},
            TruncateToInt(isDark ? Tuning::DarkStarterPackagePrice : Tuning::StarterPackagePrice),
            Gorvenne_BuyNovice};
}

/// The row's energy is not part of the purchase.
Product ChestBundle(int index, bool isDark) {
    constexpr std::array kPoints{Gorvenne_BuyMagicBox1, Gorvenne_BuyMagicBox2, Gorvenne_BuyMysticalBox1,
                                 Gorvenne_BuyMysticalBox2};
    constexpr int kGoldColumn = 1, kGemColumn = 2, kPriceColumn = 3;
    const Tuning::IntList row = (isDark ? Tuning::DarkChestBundles() : Tuning::ChestBundles()).at(index);
    // Rows 0 and 1 hold the ShopGem chest, later ones the ShopSuperGem chest.
    const auto chest = index < 2 ? Enums::ChestTypes::ShopGem : Enums::ChestTypes::ShopSuperGem;
    return {{BundleTypes::Chest, index, isDark, row[kGemColumn], row[kGoldColumn], 0, chest},
            row[kPriceColumn],
            kPoints.at(index)};
}

void Record(const PaidGoods& goods) {
    // GemPack leaves bundleType unset, so None stands for a gem pack here.
    if (goods.bundleType == BundleTypes::None) return UserProfile::SetIsGetFirstDouble(true);
    if (goods.bundleType == BundleTypes::Starter) return UserProfile::PurchaseStarterBundle(goods.isDark);
    UserProfile::PurchaseChestBundle(goods.isDark);
    // The chest is noted as owed, not opened here.
    OwedChests::Add({goods.isDark, goods.chest});
}

} // namespace

bool PaidGoods::IsSold(int index, bool bundle, bool isDark) {
    if (bundle && index < 0) return true;
    const std::ptrdiff_t count = !bundle ? std::ssize(Tuning::ShopGemPackages())
                                         : std::ssize(isDark ? Tuning::DarkChestBundles() : Tuning::ChestBundles());
    return index >= 0 && index < count;
}

bool PaidGoods::CanDeliver(int index, bool bundle, bool isDark) {
    // With nothing to hand over, nothing can fail to fit.
    if (!IsSold(index, bundle, isDark)) return true;
    const PaidGoods goods = (!bundle     ? GemPack(index)
                             : index < 0 ? StarterPack(isDark)
                                         : ChestBundle(index, isDark))
                                .goods;
    return UserProfile::CanTake({{Enums::ItemType::Gems, goods.gems},
                                 {isDark && bundle ? Enums::ItemType::DarkGold : Enums::ItemType::Gold, goods.gold},
                                 {Enums::ItemType::Energy, goods.energy}});
}

PaidGoods PaidGoods::Deliver(int index, bool bundle, bool isDark) {
    // Built before Record sets the flag, so the first pack is still doubled.
    const auto [goods, price, point] = !bundle     ? GemPack(index)
                                       : index < 0 ? StarterPack(isDark)
                                                   : ChestBundle(index, isDark);
    // Stops at the limit instead of overflowing.
    UserProfile::SetTotalPay(SaturatingSum(UserProfile::TotalPay(), price));
    // A bundle names its own campaign; a gem pack goes by the present one. Dark purchases are not
    // reported.
    if (!(bundle ? isDark : StateManager::DarkMode)) Gorvenne_PointConifg::Report(point);
    kGems.Add(goods.gems);
    if (goods.gold > 0) Coin(isDark).Add(goods.gold);
    if (goods.energy > 0) kEnergy.Add(goods.energy);
    Record(goods);
    return goods;
}
