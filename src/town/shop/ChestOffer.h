#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

enum class ChestsPages { GoldenChest, GemChest, GemSuperChest, None };

/// What one of the shop's three chests costs and holds in one campaign.
struct ChestOffer {
    /// `NoRoom`: the chest's gold could not be added, and nothing was taken.
    enum class Payment { Keys, Gems, Refused, NoRoom };

    static ChestOffer For(ChestsPages page, bool isDark);

    bool HasKeys() const { return Keys() >= keyCost; }
    /// Takes keys if there are enough, or else gems; nothing where the purse cannot take the chest's gold.
    Payment Pay() const;

    int (*Keys)();
    void (*SetKeys)(int);
    int keyCost;
    /// The gold chest has none: only keys open it.
    std::optional<int> gemCost;
    int tokens = 0;
    /// Spices, or gemstones in the dark.
    int ingredients = 0;
    int figurines = 0;
    int gold = 0;
    Enums::ItemType goldType = Enums::ItemType::Gold;
};
