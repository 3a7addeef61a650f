/*
 * Computes prices, requirements, rewards and odds from the balance values, the player's profile
 * and the hero and arena tables. The functions keep no state of their own and read the values at
 * each call, so a remote update shows in the next result. Coin conversions share PriceAtPackRate,
 * and arena prizes that grow with progress share ArenaPrize. Several sums are made in 64 bits and
 * then saturated, so that large values stop at the limits of int instead of wrapping.
 */
#include "data/Tuning.h"

#include "app/StateManager.h"
#include "data/EaseMath.h"
#include "data/records/StoreData.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"

using Enums::ItemType;

namespace {

/// The price of `amount` at the rate of the biggest pack that it fills, or else of the smallest.
int PriceAtPackRate(int amount, const Tuning::IntList& packs, const Tuning::IntList& prices) {
    // Counts the packs that the amount fills, which needs them in ascending order. With packs of
    // 100 and 500 at prices 10 and 40, an amount of 700 fills both and pays 0.08 each, 56 in all,
    // while 50 fills none and pays the first rate, 5. The result is at least 1, even for an amount
    // of 0.
    size_t filled = 0;
    while (filled < packs.size() && packs[filled] <= amount) ++filled;
    const size_t pack = filled > 0 ? filled - 1 : 0;
    const float rate = static_cast<float>(prices[pack]) / packs[pack];
    return std::max(1, RoundToInt(rate * amount));
}

/// The arena's prize lists hold an ordinary floor's value, then a boss floor's.
int ArenaFloorKind() {
    return ArenaDB::CurrentFloorData && ArenaDB::CurrentFloorData->IsBoss() ? 1 : 0;
}

// Base value plus a step for each arena of progress, both taken from the entry for the kind of
// floor, so each list needs two entries.
int ArenaPrize(const Tuning::IntList& base, const Tuning::IntList& perArena) {
    const int kind = ArenaFloorKind();
    return SaturateToInt(base[kind] + std::int64_t{UserProfile::ArenaProgress()} * perArena[kind]);
}

// The amount at which a reward reaches its full swarm in GetFXParticleAmount. It is a float so
// that the division there keeps its fraction.
float AmountForMostParticles(ItemType type) {
    switch (type) {
    case ItemType::Gold: return 7000;
    case ItemType::Gems: return 2500;
    case ItemType::DarkGold: return 1000;
    case ItemType::Energy: return 200;
    default: return 100;
    }
}

} // namespace

int Tuning::GetBadLuckModifier(int matchCount) {
    // The first match reads the first entry, and matches past the end of the list keep the last
    // one.
    return badLuckModifiers[std::clamp(matchCount - 1, 0, static_cast<int>(badLuckModifiers.size()) - 1)];
}

int Tuning::GetHeartTurnMax(int heartsOnBoard) {
    return heartsOnBoard < 4 ? 2 : 1;
}

float Tuning::GetMatchBonus(int matchSize) {
    // A match of 3 gives 0, raised to 1; a match of 4 gives 1.1; a match of 5 gives 2.2, cut to 2.
    return std::clamp((matchSize - 3) * 1.1f, 1.0f, 2.0f);
}

int Tuning::GetHeroUnlockFigurineRequirement(int tierValue, int heroIndex) {
    const bool reduced = std::ranges::count(HeroData::FigReducedHeroList, heroIndex) > 0;
    // A tier without an entry throws, as `at` checks the index.
    return _heroUnlockFigurineRequirement().at(tierValue) - (reduced ? 5 : 0);
}

int Tuning::GetHeroXpReward(int stars) {
    return XpRewardHeroBase + XpRewardHeroBaseIncremental * (stars - 1);
}

int Tuning::GetStoreXpLevelRequired(const StoreData& data) {
    // Indexed by stars, from 0 to 6; more than 6 throws. The zeros at both ends ask for no level.
    static constexpr std::array kLevelByStars{0, 4, 7, 10, 12, 14, 0};
    const bool isFirstUpgradeOfAll = data.Stars() == 1 && data.LevelIndex() == 0;
    // Without this the first stall's first upgrade would ask for level 4.
    if (data.Stars() < 0 || isFirstUpgradeOfAll) return 0;
    const int level = kLevelByStars.at(data.Stars());
    // Each stall further on asks for 15% more of the base level: at 2 stars and index 4, 7 + 4.2
    // is cut to 11.
    return TruncateToInt(data.LevelIndex() * 0.15f * level + level);
}

int Tuning::GetRefreshLootCost() {
    // The price grows by its base with each refresh counted: a counter of 2 makes it three times
    // the base.
    return SaturateToInt(RefreshLootCost * (1 + std::int64_t{UserProfile::GetLootRefreshCounter()}));
}

int Tuning::GetPriceOfCoinConversion(int coins) {
    return PriceAtPackRate(coins, ShopCoinPackages(), ShopCoinPackagesPrices());
}

int Tuning::GetPriceOfDarkCoinConversion(int darkCoins) {
    return PriceAtPackRate(darkCoins, DarkShopCoinPackages(), DarkShopCoinPackagesPrices());
}

int Tuning::GetSpeedUpCost(int missingCoins) {
    // Three quarters of the conversion price, rounded down, plus 5: a price of 10 gives 7 + 5 =
    // 12. The least is 5.
    return TruncateToInt(GetPriceOfCoinConversion(missingCoins) * 0.75f) + 5;
}

int Tuning::GetEvoPrice(int evoIndex) {
    // Five indices share a price step, and from 20 on the fifth step holds. The index itself is
    // added, so index 7 costs the second price plus 7.
    return EvoPrices().at(std::min(evoIndex / 5, 4)) + evoIndex;
}

int Tuning::GetSpicePrice(int spiceIndex) {
    // A spice is priced from the first evo of its group of five: spice 2 takes evo 10.
    return TruncateToInt(SpicePriceRatioToEvoPrice * GetEvoPrice(spiceIndex * 5));
}

bool Tuning::IsMarketUnlocked() {
    return UserProfile::XPLevel() >= MarketUnlockLevel;
}

int Tuning::GetEnergyMarketRolls() {
    const int locked = HeroDB::GetHeroesLockedCount(false);
    // Fewer locked heroes give more rolls: 4 locked give 3, 5 give 2, 10 give 1 and 20 give none.
    return locked < 5 ? 3 : locked < 10 ? 2 : locked < 20 ? 1 : 0;
}

int Tuning::ShopGoldChestLevelUpRequirement() {
    return SaturateToInt(ShopGoldChestLevelUpRequirementBase +
                         std::int64_t{ShopGoldChestLevelUpIncremental} * UserProfile::ChestLevel());
}

bool Tuning::IsChestAssistanceEnabled(bool isDark) {
    // Drawn before the early return, so that each call takes one random number whatever the
    // outcome.
    const float draw = Random::Value();
    const size_t heroes = HeroDB::GetCampaignData(isDark).size();
    if (heroes == 0) return false;
    const float lockedShare = static_cast<float>(HeroDB::GetHeroesLockedCount(isDark)) / heroes;
    // The locked share must first reach the threshold, and then sets the odds. With a filter of
    // 0.4 and least odds of 0.2, a share of 0.6 just qualifies and gives 0.2 + 0.8 * 0.6 = 0.68.
    return lockedShare >= 1 - ChestAssistanceFilter && draw < InterpMath::Lerp(ChestAssistanceOddsMin, 1, lockedShare);
}

int Tuning::GetRewardDistributionMax(ItemType type, int total) {
    struct Bracket {
        ItemType type;
        int upTo, from, below;
    };
    constexpr int kAny = std::numeric_limits<int>::max();
    // The first row that fits wins, so the rows of a type must stay in ascending order of `upTo`.
    // A token total of 15 passes 4 and 10 and stops at 20. The kAny rows catch every larger total.
    static constexpr Bracket kBrackets[] = {
        {ItemType::Token, 4, 1, 2},   {ItemType::Token, 10, 2, 4},    {ItemType::Token, 20, 3, 6},
        {ItemType::Token, 100, 4, 8}, {ItemType::Token, kAny, 7, 10}, {ItemType::Spice, 5, 1, 3},
        {ItemType::Spice, 10, 2, 4},  {ItemType::Spice, 30, 4, 6},    {ItemType::Spice, kAny, 6, 8}};

    if (type == ItemType::Material) return total < 5 ? 1 : total < 10 ? 2 : total < 20 ? 3 : 4;
    for (const Bracket& bracket : kBrackets)
        if (bracket.type == type && total <= bracket.upTo) return Random::Range(bracket.from, bracket.below);
    return 1;
}

int Tuning::GetFXParticleAmount(ItemType type, int amount) {
    constexpr int kMostParticles = 24;
    // A figurine flies for each that was won, up to a swarm as large as that of any other reward.
    if (type == ItemType::Figurine) return std::min(amount, kMostParticles);
    // The count runs from 6 towards 24, rising fastest while amounts are small, so that modest
    // rewards still look lively.
    const float eased = EaseMath::Easing::EaseOut(amount / AmountForMostParticles(type), EaseMath::EasingType::Quintic);
    return TruncateToInt(Lerp(6.0f, static_cast<float>(kMostParticles), eased));
}

float Tuning::GetGiftEnergyChance() {
    return StateManager::DarkMode ? 0 : GiftEnergyChance;
}

float Tuning::GetGiftGemChance() {
    return StateManager::DarkMode ? 0 : GiftGemChance;
}

int Tuning::ArenaTokensRewardQuantity() {
    return 1 + ArenaFloorKind();
}

int Tuning::GetArenaXPReward() {
    return ArenaPrize(ArenaXPLevelReward, ArenaXLevelRewardIncremental);
}

int Tuning::GetArenaGemsReward() {
    return ArenaPrize(ArenaGemsLevelReward, ArenaGemsLevelRewardIncremental);
}

int Tuning::GetArenaEnergyReward() {
    return ArenaPrize(ArenaEnergyLevelReward, ArenaEnergyLevelRewardIncremental);
}

int Tuning::GetArenaGoldReward(bool isDark) {
    const int gold = ArenaPrize(ArenaGoldLevelReward, ArenaGoldLevelRewardIncremental);
    // The multiplier applies to the finished prize, progress included, and the fraction is
    // dropped.
    return isDark ? TruncateToInt(gold * ArenaDarkGoldRewardMultiplier) : gold;
}

int Tuning::GetArenaFigurinesReward() {
    return ArenaFigurinesReward[ArenaFloorKind()];
}

int Tuning::GetArenaTokensReward() {
    return ArenaTokensReward[ArenaFloorKind()];
}

int Tuning::GetArenaCoinPrize(int index, int arena) {
    // An index must exist in both lists; one that does not wins nothing.
    if (index < 0 || index >= std::min(std::ssize(ArenaCoinPrizes), std::ssize(ArenaCoinPrizesIncremental))) return 0;
    const int coins = SaturateToInt(ArenaCoinPrizes[index] + std::int64_t{arena} * ArenaCoinPrizesIncremental[index]);
    // The whole-number division comes first and drops the remainder: 1234 coins become 246 times
    // the multiplier.
    return SaturateToInt(std::int64_t{coins / 5} * ArenaCoinPrizeMultiplier);
}
