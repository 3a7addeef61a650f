#pragma once

// What the patient player can do, each from any screen and through real touches.

#include "campaign/Plans.h"

namespace drive {

// In the town: TownErrands.cpp.

/// Collects every sale that is over, upgrades every stall that can be, and opens those that have their bubbles.
void TendStalls();

// In the shop: ShopErrands.cpp.

/// Spends all keys, and the gems that it has earned on magic chests.
void OpenChests(bool dark);
void GoToMarket(bool dark);

// With the heroes: HeroErrands.cpp.

/// Unlocks whoever can be, and buys the favourites all the levels and stars that can be paid for.
void TrainHeroes(bool dark);
/// Raises the amulets of the dark team's classes, with the dark gold that the heroes have no use for.
void RaiseAmulets();

// On the map and in the arena: BattleErrands.cpp.

/// Fights with the best team. Answers whether it won.
bool PlayLevel(const Place& place);
void Loot(const Place& place);
/// Fights on the next floor, with the team that the arena proposes. Answers whether it won.
bool PlayArenaFloor();

} // namespace drive
