#pragma once

#include "data/Enums.h"

#include <memory>
#include <vector>

/// One offer of the arena shop, shared between the profile and the card that shows it.
struct ArenaOfferData {
    /// What one kind of goods comes in and costs, indexed by TierArrayIndex.
    struct ArrayTable {
        std::vector<int> _Amounts;
        std::vector<int> _Prices;
    };

    int Price = 999; ///< In arena coins.
    int Amount = 1;
    int TierArrayIndex = 0;
    Enums::ItemType Type = Enums::ItemType::None;
    int ItemIndex = 0; ///< A hero index, an Enums::LevelDrop or an Enums::Evos, depending on Type.
    bool Purchased = false;
};

using ArenaOfferPtr = std::shared_ptr<ArenaOfferData>;
