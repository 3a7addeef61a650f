/*
 * Works out what a hero's upgrades, unlock and token sale cost and pay. Nothing is spent or stored
 * here: results come from the record passed in, the profile's balances and Tuning's rates.
 */
#include "heroes/details/HeroDeals.h"

#include "data/Tuning.h"
#include "profile/UserProfile.h"

namespace HeroDeals {

int Pieces(const HeroData& hero) {
    return hero.IsUnlocked() ? UserProfile::GetTokens(hero.Index) : UserProfile::GetFigurines(hero.Index);
}

int Purse(const HeroData& hero) {
    return hero.IsDark ? UserProfile::DarkGold() : UserProfile::Gold();
}

std::vector<int> MultiPrices(const HeroData& hero, int tokens) {
    // A token cost of 0 yields no choice instead of a division by zero. With level 3 of 10 and 25
    // tokens at 10 each, two levels fit; if they cost 100 and 120 coins, the list is 100, 220.
    const int most = hero.TokenCost() > 0 ? std::min(hero.LevelMax() - hero.Level, tokens / hero.TokenCost()) : 0;
    if (hero.IsLocked() || most <= 1) return {};

    std::vector<int> prices;
    for (int i = 0, total = 0; i < most; ++i) prices.push_back(total += hero.GetCoinCostByLevel(hero.Level + i));
    return prices;
}

int Experience(const HeroData& hero, Upgrade upgrade, int levels) {
    const int xp = Tuning::GetHeroXpReward(hero.Stars) * levels;
    if (upgrade == Upgrade::Unlock) return xp * std::max(hero.TierValue(), 1) * hero.Stars * 2;
    return upgrade == Upgrade::Evolution ? xp * 10 : xp;
}

Sale TokenSale(const HeroData& hero, int tokens) {
    const int gold = SaturateToInt(std::int64_t{tokens} * Tuning::TokenSellPrice.at(hero.TierValue()));
    return {gold, TruncateToInt(Tuning::TokenXPbasedOnGold * gold)};
}

} // namespace HeroDeals
