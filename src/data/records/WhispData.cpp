/*
 * Builds a level-one dark hero with six equal stats for a colour, and notes that colour in a
 * shared list.
 */
#include "data/records/WhispData.h"

HeroPtr WhispData::GetWhispData(Enums::TileType tileType) {
    constexpr int kStat = 50;
    auto whisp = std::make_shared<HeroData>();
    whisp->TileType = tileType;
    whisp->Tier = Enums::HeroTier::None;
    whisp->Class = Enums::HeroClass::None;
    whisp->LoadStats({kStat, kStat, kStat, kStat, kStat, kStat});
    whisp->Name = whisp->Prefix = "Whisp";
    whisp->ZnName = "小精灵";
    whisp->StarStart = whisp->StarMax = whisp->Stars = whisp->Level = 1;
    whisp->Index = Index;
    whisp->IsDark = true;
    whisp->MyBattleSkill = {tileType, Enums::HeroTier::Stock};
    whisp->MyLeaderSkill.ReachTile = tileType;
    whisp->UpdateHeroStats();

    // The list is static and outlives the call, so this check keeps a repeated colour from being
    // listed twice.
    if (std::ranges::count(WhispTypesInDeck, tileType) == 0) WhispTypesInDeck.push_back(tileType);
    return whisp;
}
