#pragma once

#include "data/Enums.h"

/// So many of each evolution item, in the order in which they are shown.
using EvoCounts = OrderedMap<Enums::Evos, int>;
/// So many of each spice or gemstone.
using DropCounts = OrderedMap<Enums::LevelDrop, int>;
/// So many of each enemy family, named by its first grade.
using EnemyCounts = OrderedMap<Enums::EnemyType, int>;
