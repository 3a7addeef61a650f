/*
 * Decides what chests and gifts hold, and books the result in the player's profile. A shop chest
 * is turned into quantities, each quantity into counts by kind, and the counts into ranked prizes.
 * Ingredients and tokens are drawn in random piles, figurines hero by hero and weighted by odds.
 * Gifts go through the same draws in the guise of a magic chest. Drawing and granting are separate
 * steps, so the list that was drawn must be the one passed to Grant: a second draw could differ.
 */
#include "fx/results/ChestRoll.h"

#include "app/StateManager.h"
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"

#include <numeric>

using Enums::ChestTypes;
using Enums::HeroTier;
using Enums::ItemType;
using Enums::LevelDrop;

namespace ChestRoll {

namespace {

using DropList = std::vector<LevelDrop>;

constexpr int kDarkXpFactor = 3;
constexpr int kTutorialHero = 4;

struct Quantities {
    int figurines;
    int tokens;
    int ingredients;
    int gold = 0;
};

/// 0 for the golden chest, 1 for the magic one, 2 for the super one: the row of the tables that go by chest.
int PageOf(const ShopChest& chest) {
    // Counts on the shop chests standing next to each other in the enum, in the order golden,
    // magic, super.
    return ToInt(chest.type) - ToInt(ChestTypes::ShopGold);
}

Quantities QuantitiesOf(const ShopChest& chest) {
    if (chest.type == ChestTypes::ShopGold) {
        if (chest.dark)
            return {Tuning::ShopGoldChestRewardFigurine_Dark, Tuning::ShopGoldChestRewardTokens_Dark,
                    Tuning::ShopGoldChestRewardMaterials_Dark};
        // A level past the end of the table uses the last entry: with five entries, level 9 reads
        // index 4.
        const size_t level = std::min<size_t>(chest.level, Tuning::ShopGoldChestRewardTokens.size() - 1);
        return {Tuning::ShopGoldChestRewardFigurine, Tuning::ShopGoldChestRewardTokens.at(level),
                Tuning::ShopGoldChestRewardIngredients.at(level)};
    }
    // The golden chest has returned by now, so the magic chest reads row 0 and the super chest row
    // 1.
    const int row = PageOf(chest) - 1;
    if (chest.dark)
        return {Tuning::GemChestRewardsFigurines_Dark().at(row), Tuning::GemChestRewardsTokens_Dark().at(row),
                Tuning::GemChestRewardsIngredients_Dark().at(row), Tuning::GemChestRewardsGold_Dark().at(row)};
    return {Tuning::GemChestRewardsFigurines().at(row), Tuning::GemChestRewardsTokens().at(row),
            Tuning::GemChestRewardsIngredients().at(row), Tuning::GemChestRewardsGold().at(row)};
}

/// The whole list until `cap` kinds have been drawn, and from then on only those.
DropList Candidates(const DropList& drawList, const DropCounts& drawn, int cap) {
    // The test for an empty draw matters when the cap is 0 or less, as there would otherwise be
    // nothing to pick from.
    if (drawn.empty() || std::ssize(drawn) < cap) return drawList;
    DropList kinds;
    for (const auto& [kind, count] : drawn) kinds.push_back(kind);
    return kinds;
}

DropCounts DrawIngredients(const ShopChest& chest, int total) {
    const int cap = Tuning::GetRewardDistributionMax(chest.dark ? ItemType::Material : ItemType::Spice, total);
    DropList drawList = chest.dark ? AmuletDB::GetMaterialDrawList(PageOf(chest)) : UserProfile::IngPossibleDrops;
    // When the list is empty, one random kind takes all the piles.
    if (drawList.empty()) drawList = {Enums::GetRandomAssSpice(chest.dark)};

    DropCounts drawn;
    for (int sum = 0; sum < total;) {
        // The bound shrinks with what is left: with 40 to give it is 10, and after 20 have gone it
        // is 5. Piles of the same kind add up.
        const int pile = Random::Range(1, (total - sum) / 4);
        const LevelDrop kind = Random::Pick(Candidates(drawList, drawn, cap));
        drawn[kind] += pile;
        sum += pile;
    }
    return drawn;
}

DropCounts DrawTokens(const ShopChest& chest, int total) {
    const int cap = Tuning::GetRewardDistributionMax(ItemType::Token, total);
    DropList drawList = chest.dark ? UserProfile::DarkTokensPossibleDrops : UserProfile::TokensPossibleDrops;
    if (drawList.empty()) drawList = {Enums::GetRandomAssToken(chest.dark)};

    DropCounts drawn;
    for (int sum = 0; sum < total;) {
        const DropList candidates = Candidates(drawList, drawn, cap);
        LevelDrop kind = Random::Pick(candidates);
        // A token's number is its hero's index. When that hero is maxed out the pick is repeated
        // once, and the second result stands even if it is maxed out as well.
        if (const HeroPtr hero = HeroDB::GetData(ToInt(kind)); hero && hero->IsMaxedOut())
            kind = Random::Pick(candidates);
        const int pile = Random::Range(1, total / 4 - sum);
        drawn[kind] += pile;
        sum += pile;
    }
    return drawn;
}

// Walks a running sum until it reaches the random share. With odds of 1 and 3 the shares end at
// 0.25 and 1, so a draw of 0.5 takes the second hero. If the odds sum to 0 nobody is reached, and
// the last line picks without weights.
HeroPtr DrawByOdds(const HeroList& heroes, float factor = 1) {
    const auto weight = [factor](const HeroPtr& hero) { return hero->Odds * factor; };
    const float total = std::transform_reduce(heroes.begin(), heroes.end(), 0.0f, std::plus{}, weight);
    const float drawn = Random::Value();
    float sum = 0;
    for (const HeroPtr& hero : heroes) {
        sum += weight(hero);
        if (total > 0 && sum / total >= drawn) return hero;
    }
    Core::LogWarning("draft pick problem");
    return Random::Pick(heroes);
}

HeroPtr DrawOfTier(HeroTier tier, bool dark) {
    HeroList heroes = HeroDB::GetCampaignData(dark);
    std::erase_if(heroes, [tier](const HeroPtr& hero) { return hero->Tier != tier; });
    // A tier without campaign heroes falls back to all of them, so that the slot is still filled.
    return DrawByOdds(heroes.empty() ? HeroDB::GetCampaignData(dark) : heroes);
}

/// One of the few heroes who are nearest to being unlocked; null when too few are left to choose among.
HeroPtr DrawAssisted(const ShopChest& chest, const DropCounts& tokens) {
    HeroList candidates = HeroDB::GetCampaignData(chest.dark);
    std::erase_if(candidates, [&](const HeroPtr& hero) {
        return hero->IsUnlocked() || hero->IsReadyToUnlock() || tokens.Contains(static_cast<LevelDrop>(hero->Index));
    });
    std::stable_sort(candidates.begin(), candidates.end(), [](const HeroPtr& a, const HeroPtr& b) {
        return HeroData::GetChestAssistantValue(*a) < HeroData::GetChestAssistantValue(*b);
    });
    // A magic chest with 8 candidates gets a bound of 3 + 2 + 1 = 6, a gift 3 + 0 + 1 = 4. The
    // bound must stay below the number of candidates, so with only 6 of them the magic chest gets
    // no assisted hero.
    const int nearest =
        3 + (chest.type == ChestTypes::ShopGem && !chest.gift ? 2 : 0) + (candidates.size() < 10 ? 1 : 0);
    return nearest < std::ssize(candidates) ? candidates[Random::Range(0, nearest)] : nullptr;
}

bool OwesTutorialHero(const ShopChest& chest) {
    return chest.tutorial && chest.type == ChestTypes::ShopGem && HeroDB::GetData(kTutorialHero)->IsLocked() &&
           HeroDB::GetData(kTutorialHero - 1)->IsUnlocked();
}

/// A better chest has more slots. Each slot draws a hero, and the rest of the figurines are shared among those.
DropCounts DrawFigurines(const ShopChest& chest, int total, const DropCounts& tokens) {
    DropCounts drawn;
    const auto add = [&](const HeroPtr& hero, int count) {
        // Only a gift is held to its total. Another chest may overshoot, as when an assisted hero
        // brings 2 figurines and 1 was left; the total then falls below 0 and the sharing loop
        // does not run.
        if (chest.gift) count = std::min(count, total);
        if (count > 0) drawn[static_cast<LevelDrop>(hero->Index)] += count;
        total -= count;
    };
    if (OwesTutorialHero(chest)) {
        const HeroPtr hero = HeroDB::GetData(kTutorialHero);
        // Hands out the full unlocking requirement in place of the chest's usual number, and no
        // other hero's figurines.
        add(hero, Tuning::GetHeroUnlockFigurineRequirement(hero->TierValue(), hero->Index));
        return drawn;
    }

    const int page = PageOf(chest);
    std::vector<HeroTier> tiers;
    // Tiers are drawn for all slots beforehand. An assisted hero takes the first slot, whose tier
    // then goes unused.
    for (int slot = 0; slot <= page; ++slot) tiers.push_back(DrawTier(page));

    HeroList slots;
    // A super chest with 10 figurines and an assisted hero gives 2 + 1 + 1 to its three slots,
    // then shares out the other 6 one at a time. A hero drawn for two slots is listed twice and so
    // weighs double in that sharing. The golden chest, on page 0, is never assisted.
    if (page > 0 && Tuning::IsChestAssistanceEnabled(chest.gift ? StateManager::DarkMode : chest.dark))
        if (const HeroPtr assisted = DrawAssisted(chest, tokens)) add(slots.emplace_back(assisted), 2);
    while (slots.size() < tiers.size()) add(slots.emplace_back(DrawOfTier(tiers[slots.size()], chest.dark)), 1);
    while (total > 0) add(DrawByOdds(slots, Tuning::FigurineTieBreakers.at(page)), 1);
    return drawn;
}

/// Lowest `rank` first; equal ones stay in the order in which they were drawn.
void AppendRanked(Prizes& prizes, ItemType type, const DropCounts& counts, auto rank) {
    // A position rather than an iterator, as appending may move the list's storage. Sorting from
    // here on leaves earlier prizes where they are.
    const auto first = std::ssize(prizes);
    for (const auto& [drop, count] : counts) prizes.emplace_back(type, count, drop);
    std::stable_sort(prizes.begin() + first, prizes.end(),
                     [&](const PrizeData& a, const PrizeData& b) { return rank(a) < rank(b); });
}

int ByAmount(const PrizeData& prize) {
    return prize.Amount;
}

auto ByValue(const PrizeData& prize) {
    return AmuletDB::GetMaterialValue(prize.Drop, prize.Amount);
}

auto ByTier(const PrizeData& prize) {
    // Rarity decides first and the amount only breaks ties: (1, 9) comes before (2, 1).
    return std::pair(HeroDB::GetTokenRarity(prize.Drop), prize.Amount);
}

void AppendIngredients(Prizes& prizes, const DropCounts& ingredients, bool dark) {
    if (dark)
        AppendRanked(prizes, ItemType::Material, ingredients, ByValue);
    else
        AppendRanked(prizes, ItemType::Spice, ingredients, ByAmount);
}

ShopChest GiftChest(bool dark) {
    return {.type = ChestTypes::ShopGem, .dark = dark, .gift = true};
}

std::optional<ItemType> TypeOfDrop(LevelDrop drop) {
    if (Enums::IsDropToken(drop)) return ItemType::Token;
    if (Enums::IsDropSpice(drop)) return ItemType::Spice;
    if (Enums::IsDropMaterial(drop)) return ItemType::Material;
    return std::nullopt;
}

// Adds in 64 bits and stops at the largest int: 2,147,483,000 plus 1,000 gives 2,147,483,647
// instead of overflowing.
void Raise(int (*get)(), void (*set)(int), int amount) {
    set(SaturateToInt(std::int64_t{get()} + amount));
}

} // namespace

ChestTypes DrawLevelChestType() {
    const float drawn = Random::Value();
    if (drawn < Tuning::goldChestChance) return ChestTypes::Gold;
    // The silver threshold includes the gold share. With thresholds of 0.1 and 0.4, a draw of 0.25
    // is silver, whose own chance is 0.3.
    return drawn < Tuning::silverChestChance ? ChestTypes::Silver : ChestTypes::Bronze;
}

int DropMultiplier(ChestTypes type) {
    return type == ChestTypes::Gold ? 6 : type == ChestTypes::Silver ? 4 : 2;
}

Prizes LevelPrizes(const LevelChest& chest) {
    // Serves as an index into the reward tables, so these must follow the order of the enum.
    const int grade = ToInt(chest.type);
    const int gold = (chest.dark ? Tuning::DarkGoldLevelReward : Tuning::GoldLevelReward).at(grade);
    Prizes prizes{{ItemType::XP, Tuning::XPLevelReward * (chest.dark ? kDarkXpFactor : 1) * chest.xpMultiplier},
                  {chest.dark ? ItemType::DarkGold : ItemType::Gold, gold * chest.goldMultiplier}};
    if (chest.type == ChestTypes::Gold) {
        prizes.emplace_back(ItemType::Gems, Tuning::GemsLevelReward);
        prizes.emplace_back(ItemType::Key, 1);
    }
    // A drop that is neither token, spice nor material adds no card.
    if (const auto type = TypeOfDrop(chest.drop))
        prizes.emplace_back(*type, Tuning::ChestRewards.at(grade), chest.drop);
    return prizes;
}

Prizes DrawShopPrizes(const ShopChest& chest) {
    const Quantities quantities = QuantitiesOf(chest);
    const DropCounts ingredients = DrawIngredients(chest, quantities.ingredients);
    // Must come before the figurines, whose assisted draw skips heroes with tokens in this chest.
    const DropCounts tokens = DrawTokens(chest, quantities.tokens);
    const DropCounts figurines = DrawFigurines(chest, quantities.figurines, tokens);

    Prizes prizes;
    if (chest.withGold && quantities.gold > 0)
        prizes.emplace_back(chest.dark ? ItemType::DarkGold : ItemType::Gold, quantities.gold);
    AppendIngredients(prizes, ingredients, chest.dark);
    AppendRanked(prizes, ItemType::Token, tokens, ByAmount);
    AppendRanked(prizes, ItemType::Figurine, figurines, ByTier);
    return prizes;
}

Prizes DrawGiftTokens(int total, bool dark) {
    Prizes prizes;
    AppendRanked(prizes, ItemType::Token, DrawTokens(GiftChest(dark), total), ByAmount);
    return prizes;
}

Prizes DrawGiftIngredients(int total, bool dark) {
    Prizes prizes;
    AppendIngredients(prizes, DrawIngredients(GiftChest(dark), total), dark);
    return prizes;
}

Prizes DrawGiftFigurines(int total, bool dark) {
    Prizes prizes;
    // With an empty token list, no hero is skipped for having tokens.
    AppendRanked(prizes, ItemType::Figurine, DrawFigurines(GiftChest(dark), total, {}), ByTier);
    return prizes;
}

HeroTier DrawTier(int oddsRow) {
    const Tuning::IntList& percent = Tuning::ChestTierRarityOdds.at(oddsRow);
    // The row holds legendary first, but the draw tests epic, then rare, then legendary. With 5,
    // 15 and 30 percent, draws below 0.15 are epic, below 0.45 rare, below 0.5 legendary, and the
    // rest common.
    const int legendary = percent.at(0), epic = percent.at(1), rare = percent.at(2);
    const float drawn = Random::Value();
    if (drawn < epic / 100.0f) return HeroTier::Epic;
    if (drawn < (epic + rare) / 100.0f) return HeroTier::Rare;
    return drawn < (epic + rare + legendary) / 100.0f ? HeroTier::Legendary : HeroTier::Common;
}

void Grant(const Prizes& prizes, bool dark) {
    using Profile = UserProfile;
    // The names follow the order of the members, where the drop stands before the amount; the
    // constructor takes the amount first.
    for (const auto& [type, drop, amount] : prizes) {
        switch (type) {
        case ItemType::Gold: Raise(Profile::Gold, Profile::SetGold, amount); break;
        case ItemType::DarkGold: Raise(Profile::DarkGold, Profile::SetDarkGold, amount); break;
        case ItemType::Gems: Raise(Profile::Gems, Profile::SetGems, amount); break;
        case ItemType::Key:
            // The only prize that needs `dark`, since the two kinds of gold have item types of
            // their own.
            Raise(dark ? Profile::DarkKeys : Profile::Keys, dark ? Profile::SetDarkKeys : Profile::SetKeys, amount);
            break;
        case ItemType::Spice:
        case ItemType::Material: Profile::AddRecipeItem(ToInt(drop), amount, false); break;
        case ItemType::Token: Profile::AddTokens(ToInt(drop), amount, false); break;
        case ItemType::Figurine: Profile::AddFigurines(ToInt(drop), amount, false); break;
        default: break;
        }
    }
    Profile::Save();
}

} // namespace ChestRoll
