/*
 * Draws a floor's prize in two steps: Draw first decides whether it is for the dark campaign, then
 * hands that choice to either the single item or the whole chest. Drops come from the profile's
 * lists of possible drops, or from the campaign's heroes for a figurine, and PickOr supplies a
 * substitute when such a list is empty.
 */
#include "arena/ArenaPrizes.h"

#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"

using Enums::ItemType;
using Enums::LevelDrop;

namespace {

using DropList = std::vector<LevelDrop>;

DropList TokenPool(bool dark) {
    return dark ? UserProfile::DarkTokensPossibleDrops : UserProfile::TokensPossibleDrops;
}

LevelDrop PickOr(const DropList& pool, LevelDrop (*lastResort)(bool), bool dark) {
    return pool.empty() ? lastResort(dark) : Random::Pick(pool);
}

PrizeData DrawItem(const LevelData& floor, bool dark) {
    if (floor.ArenaDrop == ItemType::Token)
        return {ItemType::Token, floor.DropAmount, PickOr(TokenPool(dark), Enums::GetRandomAssToken, dark)};
    // Other kinds carry no particular drop, and the dark choice does not alter them.
    if (floor.ArenaDrop != ItemType::Spice) return {floor.ArenaDrop, floor.DropAmount};

    const DropList pool = dark ? AmuletDB::GetMaterialDrawList(0) : UserProfile::IngPossibleDrops;
    return {dark ? ItemType::Material : ItemType::Spice, floor.DropAmount,
            PickOr(pool, Enums::GetRandomAssSpice, dark)};
}

/// Each of another hero.
DropList DrawTokenPiles(bool dark) {
    DropList pool = TokenPool(dark), picked;
    if (pool.empty()) Core::LogWarning("NO FIGS AVAILABLE!!! : tokenPool == 0");
    // The pick is stored in `picked` first and then erased from the pool by value, so a hero
    // listed twice still gets one pile. If 3 piles are wanted and the pool holds 2 heroes, the
    // chest gets 2.
    while (std::ssize(picked) < Tuning::ArenaTokensRewardQuantity() && !pool.empty())
        std::erase(pool, picked.emplace_back(Random::Pick(pool)));
    return picked;
}

LevelDrop DrawFigurine(bool boss, bool dark, const DropList& excluded) {
    const Enums::HeroTier tier = ChestRoll::DrawTier(boss ? 1 : 0);
    DropList candidates;
    for (const HeroPtr& hero : HeroDB::GetCampaignData(dark)) {
        const auto token = static_cast<LevelDrop>(hero->Index);
        // A token's drop has the same number as its hero's index, which lets the figurine avoid
        // the heroes whose tokens are in this chest. The last resort below knows neither the tier
        // nor this exclusion.
        if (hero->Tier == tier && std::count(excluded.begin(), excluded.end(), token) == 0) candidates.push_back(token);
    }
    return PickOr(candidates, Enums::GetRandomAssToken, dark);
}

Prizes DrawChest(bool boss, bool dark) {
    Prizes prizes{{ItemType::XP, Tuning::GetArenaXPReward()},
                  {dark ? ItemType::DarkGold : ItemType::Gold, Tuning::GetArenaGoldReward(dark)},
                  {ItemType::Energy, Tuning::GetArenaEnergyReward()}};
    if (boss) {
        prizes.emplace_back(dark ? ItemType::DarkKey : ItemType::Key, 1);
        prizes.emplace_back(ItemType::Gems, Tuning::GetArenaGemsReward());
    }
    const DropList tokens = DrawTokenPiles(dark);
    for (LevelDrop token : tokens) prizes.emplace_back(ItemType::Token, Tuning::GetArenaTokensReward(), token);
    prizes.emplace_back(ItemType::Figurine, Tuning::GetArenaFigurinesReward(), DrawFigurine(boss, dark, tokens));
    return prizes;
}

} // namespace

Prizes ArenaPrizes::Draw(const LevelData& floor) {
    // The odds are rolled only once the dark campaign is unlocked.
    const bool dark = UserProfile::IsDarkModeUnlocked() && Random::Value() < Tuning::ArenaDarkRewardOdds;
    return floor.ArenaDrop == ItemType::ArenaChest ? DrawChest(floor.IsBoss(), dark) : Prizes{DrawItem(floor, dark)};
}
