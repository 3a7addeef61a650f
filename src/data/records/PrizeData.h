#pragma once

#include "data/Enums.h"

/// One prize of a chest, a battle or a gift.
struct PrizeData {
    PrizeData() = default;
    PrizeData(Enums::ItemType type, int amount, Enums::LevelDrop drop = Enums::LevelDrop::None)
        : Type(type), Drop(drop), Amount(amount) {}
    bool operator==(const PrizeData&) const = default;

    Enums::ItemType Type = Enums::ItemType::None;
    Enums::LevelDrop Drop = Enums::LevelDrop::None; ///< For tokens and figurines, the hero's index.
    int Amount = 0;
};
