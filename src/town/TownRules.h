#pragma once

#include "data/records/StoreData.h"

/// The town's rules and names, apart from anything on the screen.
namespace TownRules {

inline constexpr int kStallsPerRegion = 5;

/// Every stall up to and including the first that the campaign has not reached.
std::vector<StorePtr> VisibleStalls(std::vector<StorePtr> all);
/// The first stall that awaits its inauguration, or else the first of the newest region that has an open stall.
int StartingStall(const std::vector<StorePtr>& visible);
/// Opens the stalls, and the last region, that a beaten boss should have opened. True if the region was opened.
bool RepairMissedUnlocks();

/// Seconds until the sale is over; 0 or less when it is, or when there is none.
int RemainingTime(const StoreData& stall);
/// The share of the sale that has passed, from 0 to 1.
float SaleProgress(const StoreData& stall);
/// The gems that end the sale now.
int SpeedUpCost(const StoreData& stall);

/// "Beat FOREST chapter 3", for the chapter of that number among all 30; with "in dark mode." for a dark one.
std::string BeatChapterText(int chapterIndex, bool inDarkMode = false);

/// "02_04": the part of a stall's sprite names that says which it is.
std::string SpriteId(const StoreData& stall);
std::string MiniSprite(const StoreData& stall);
std::string BubbleSprite(const StoreData& stall);
std::string HouseSprite(const StoreData& stall);
std::string PathSprite(const StoreData& stall);
std::string SidePropSprite(const StoreData& stall);
/// "res_forest_hills" for the layer "hills".
std::string RegionSprite(const StoreData& stall, std::string_view layer);
std::string ProgressBarSprite(Enums::TileType type);

} // namespace TownRules
