#pragma once

#include "data/records/HeroData.h"

/// One slot of the daily market: tokens, figurines, keys or energy potions, dearer with each one bought.
class MarketItemData {
public:
    MarketItemData(Enums::ItemType type, int index, int consumed, int slot, bool isDark);

    /// Recomputes ItemsLeft and Cost after Consumed has changed.
    void UpdateStats();
    /// The total price of `amount` further units, whatever the stock.
    int GetItemBudget(int amount) const;

    bool IsDark;
    Enums::ItemType Type;
    int Index; ///< The hero of a token or figurine slot.
    int Consumed;
    int Cost = 0; ///< Of the next unit.
    int ItemsLeft = 0;
    int Slot;
    HeroPtr HeroData;

private:
    int StockCap() const;
    std::int64_t LightPrice(std::int64_t unit) const;
};

using MarketItemPtr = std::shared_ptr<MarketItemData>;
