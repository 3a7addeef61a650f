#pragma once

#include "data/records/LevelData.h"
#include "fx/results/ChestRoll.h"

/// What winning an arena floor brings. The amounts are those of `ArenaDB::CurrentFloorData`, so draw before the floor
/// advances.
namespace ArenaPrizes {

/// The floor's one item, or the cards of its skull chest. Once the dark campaign is open, some draws are for it.
Prizes Draw(const LevelData& floor);

} // namespace ArenaPrizes
