#pragma once

#include "data/Enums.h"
#include "data/records/HeroData.h"
#include "data/records/PrizeData.h"

using Prizes = std::vector<PrizeData>;

/// What is in a chest. The draws read the tables and the profile, and change nothing; `Grant` hands a result over.
namespace ChestRoll {

/// The chest of a won or looted level.
struct LevelChest {
    /// Bronze, Silver or Gold.
    Enums::ChestTypes type = Enums::ChestTypes::Bronze;
    bool dark = false;
    /// The level's own drop, if it falls this time.
    Enums::LevelDrop drop = Enums::LevelDrop::None;
    int xpMultiplier = 1;
    int goldMultiplier = 1;
};

/// A chest of the shop, the daily gift or a bundle.
struct ShopChest {
    /// ShopGold, ShopGem or ShopSuperGem.
    Enums::ChestTypes type = Enums::ChestTypes::ShopGold;
    bool dark = false;
    /// Matters to the light golden chest only.
    int level = 0;
    /// A bundle brings its own gold, so its chest holds none.
    bool withGold = true;
    /// The tutorial counts on a magic chest to unlock the fifth hero.
    bool tutorial = false;
    /// Not a chest but a gift's random figurines: never more than asked for, and assisted among fewer heroes.
    bool gift = false;
};

Enums::ChestTypes DrawLevelChestType();
/// The factor by which a level's double-gold or double-experience drop works in that chest.
int DropMultiplier(Enums::ChestTypes type);
/// In card order, the experience first.
Prizes LevelPrizes(const LevelChest& chest);

/// In card order: gold, spices or gemstones, tokens, figurines, and within each the best last.
Prizes DrawShopPrizes(const ShopChest& chest);
/// A gift's random goods, drawn as for the magic chest. The piles add up to `total`, and the best comes last.
Prizes DrawGiftTokens(int total, bool dark);
Prizes DrawGiftIngredients(int total, bool dark);
Prizes DrawGiftFigurines(int total, bool dark);
/// With that row of `Tuning::ChestTierRarityOdds`.
Enums::HeroTier DrawTier(int oddsRow);

/// Grants all but the experience, which waits until it has been shown. In a `dark` chest a key is a dark key.
void Grant(const Prizes& prizes, bool dark);

} // namespace ChestRoll
