#pragma once

#include "data/records/HeroData.h"
#include "data/records/LevelData.h"

/// What follows for a battle from its deck and its level.
namespace LevelRules {

/// The row for that team in a table that runs from the smallest team to a full one.
int SizeRow(int teamSize);

float DeckSizeModifier(int teamSize);

/// The odds of each colour for new tiles, in the order in which a draw walks them. `team` has a colour for each hero.
OrderedMap<Enums::TileType, int> TileWeights(const std::vector<Enums::TileType>& team, bool darkMode);

int StarsFor(int turns, const LevelData& level);

} // namespace LevelRules
