#pragma once

#include "data/records/LevelNodeData.h"
#include "engine/Engine.h"

class UI_Store;

/// Where things that several scripts point at stand on the screen, in interface units.
namespace TutorialPlaces {

Vec2 Middle(const UI_Store& stall);
/// The big button at the foot of the map and of the level details.
Vec2 MapButton();
/// The card of the hero token among the prizes on show.
Vec2 TokenPrize();
/// The button that opens the chest on show.
Vec2 ChestButton();

/// Makes a level of the Forest's first chapter the map's own, and gives what its details show, to go straight to them.
LevelNodePtr ForestLevel(int index);

} // namespace TutorialPlaces
