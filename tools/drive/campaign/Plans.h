#pragma once

// What the patient player decides, from what the profile and the tables say. Nothing here touches the screen.

#include "data/records/HeroData.h"
#include "data/records/LevelData.h"
#include "data/records/MarketItemData.h"

namespace drive {

/// A level of one of the campaigns.
struct Place {
    bool dark = false;
    Enums::StageType stage = Enums::StageType::Forest;
    int index = 0;

    const LevelData& Level() const;
    /// 0 until it is won.
    int Stars() const;
    std::string Name() const;
    auto operator<=>(const Place&) const = default;
};

// These are about the campaign that is on the screen.

/// The first level that has not been won; nothing at the campaign's end.
std::optional<Place> NextLevel();
/// The chapter that it lies in is open, or can be opened.
bool HasStarsFor(const Place& place);
/// The levels that were won with fewer than three stars, the earliest first.
std::vector<Place> LevelsShortOfStars();
/// The level whose quick loot does most for the dark team, or for the light one, among those that the player can pay
/// for. `leastWorth` is in gold for a point of energy.
std::optional<Place> BestLoot(bool forDark, float leastWorth);

/// The strongest hero of each colour, and then the strongest of the others.
std::vector<int> BestTeam(bool dark);
/// The heroes worth spending on: the team, and the first heroes, whose tokens are the commonest.
HeroList Favourites(bool dark);
/// By hero, the level that the purse and the tokens reach when the cheapest levels are bought first.
OrderedMap<int, int> AffordableLevels(bool dark);
/// A favourite has the tokens for a level, but the purse is too light.
bool IsShortOfGold(bool dark);

/// Null when the market has no such slot.
MarketItemPtr MarketOffer(int slot, bool dark);
/// The next unit is of use, and cheap for what the player owns.
bool IsBargain(const MarketItemData& offer);

HeroList Team(bool dark);
int TeamPower(bool dark);

} // namespace drive
