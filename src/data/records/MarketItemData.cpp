/*
 * Prices a market slot by adding up unit prices that depend on how many were already bought. Stock
 * and next price are both derived from Consumed, so they go stale when it changes until
 * UpdateStats runs again.
 */
#include "data/records/MarketItemData.h"

#include "data/Tuning.h"
#include "data/tables/HeroDB.h"

using Enums::ItemType;

MarketItemData::MarketItemData(ItemType type, int index, int consumed, int slot, bool isDark)
    : IsDark(isDark), Type(type), Index(index), Consumed(consumed), Slot(slot),
      HeroData(type == ItemType::Key ? nullptr : HeroDB::GetData(index)) {
    UpdateStats();
}

void MarketItemData::UpdateStats() {
    ItemsLeft = std::max(0, SaturateToInt(std::int64_t{StockCap()} - Consumed));
    Cost = GetItemBudget(1);
}

// With Consumed at 3, an `amount` of 2 adds units 3 and 4; for energy that is 4 + 5 = 9 base
// prices. An `amount` of 0 or less costs 0.
int MarketItemData::GetItemBudget(int amount) const {
    std::int64_t total = 0;
    for (std::int64_t i = 0; i < amount; ++i) total += LightPrice(Consumed + i);
    // The multiplier applies to the whole sum, so a fraction is cut once and not per unit.
    return IsDark ? TruncateToInt(total * Tuning::ShopFigurineCost_Dark_Multiplier) : SaturateToInt(total);
}

int MarketItemData::StockCap() const {
    switch (Type) {
    case ItemType::Token: return Tuning::ShopTokenMax;
    case ItemType::Figurine: return Tuning::ShopFigMax;
    case ItemType::Key: return Tuning::ShopKeyMax;
    case ItemType::Energy: return Tuning::ShopEnergyMax;
    default: return 0;
    }
}

/// `unit` counts from 0 for the first one bought since the market was rolled.
std::int64_t MarketItemData::LightPrice(std::int64_t unit) const {
    const int tier = HeroData ? HeroData->TierValue() : 0;
    switch (Type) {
    case ItemType::Token: return Tuning::ShopTokenCost + Tuning::ShopTokenCostIncremental * unit;
    case ItemType::Figurine:
        return Tuning::ShopFigurineCost().at(tier) + Tuning::ShopFigurineCostIncremental().at(tier) * unit;
    // The sixth key and those after it share the price at index 5.
    case ItemType::Key: return Tuning::ShopKeyPrices().at(std::clamp<std::int64_t>(unit, 0, 5));
    case ItemType::Energy: return Tuning::MarketEnergyPrice * (unit + 1);
    default: return 0;
    }
}
