#pragma once

#include "data/records/HeroData.h"

/// What a hero's upgrades cost and pay.
namespace HeroDeals {

/// The hero's tokens, or its figurines while it is locked.
int Pieces(const HeroData& hero);
/// The player's coins of the hero's campaign.
int Purse(const HeroData& hero);

/// The price of one level, of two, and so on as far as the tokens and the level cap allow. Empty unless there is a
/// choice.
std::vector<int> MultiPrices(const HeroData& hero, int tokens);

enum class Upgrade { Levels, Unlock, Evolution };
/// The player's experience for an upgrade that the hero has just had.
int Experience(const HeroData& hero, Upgrade upgrade, int levels);

struct Sale {
    int gold;
    int xp;
};
Sale TokenSale(const HeroData& hero, int tokens);

} // namespace HeroDeals
