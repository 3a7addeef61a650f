/*
 * Answers what the patient player should do next, from the profile and the tables as they stand at
 * the call; no state is kept between calls. Owned heroes are ranked into a best team, the
 * favourites add the Stock heroes to it, and the questions about levels and gold go through those
 * favourites. Loot is chosen by putting a price in gold on drops and on stall sales, and dividing
 * it by the energy that a level costs. The market uses the same list of wanted drops, so that loot
 * and purchases serve the same needs.
 */
#include "campaign/Plans.h"

#include "app/StateManager.h"
#include "data/Tuning.h"
#include "data/records/StoreData.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "heroes/team/Decks.h"
#include "heroes/team/TeamTotals.h"
#include "map/Chapter.h"
#include "profile/UserProfile.h"

#include <set>

namespace drive {
namespace {

using Enums::LevelDrop;
using Enums::StageType;

// What the player thinks that things are worth, in gold.
constexpr float kTokenWorth = 1000;
// Multiplied by a factor for the need: a first stall with 4 stars gives (1 + 4 / 4) / 1 = 2, so
// its missing ingredients count 1400 each.
constexpr float kIngredientWorth = 700;
constexpr float kDarkGoldWorth = 4;
/// What is left of the worth of gold while there is enough of it.
constexpr float kSpareGoldShare = 0.1f;

/// As a share of the purse, in the market.
constexpr float kMostForOneUnit = 0.1f;

// How far ahead the player stocks up.
constexpr int kLevelsInStock = 4;
// A stall that holds the bubbles for this many sales adds nothing to a level's worth.
constexpr int kSalesInStock = 2;

int Purse(bool dark) {
    return dark ? UserProfile::DarkGold() : UserProfile::Gold();
}

// A stage without progress gives an empty list, so that callers can take its size as the number of
// levels won.
UserProfile::LevelRecords Records(StageType stage) {
    return UserProfile::GetLevelProgress(stage, true).value_or(UserProfile::LevelRecords{});
}

// The position of a record in its stage's list is the index of the level.
std::vector<Place> LevelsWon(const std::function<bool(const UserProfile::LevelProgress&)>& qualifies) {
    std::vector<Place> places;
    for (const StageType stage : UserProfile::UnlockedStages()) {
        const UserProfile::LevelRecords records = Records(stage);
        for (int index = 0; index < std::ssize(records); ++index)
            if (qualifies(*records[index])) places.push_back({StateManager::DarkMode, stage, index});
    }
    return places;
}

HeroList OwnedHeroes(bool dark) {
    HeroList heroes = HeroDB::GetCampaignData(dark);
    std::erase_if(heroes, [](const HeroPtr& hero) { return hero->IsLocked(); });
    return heroes;
}

/// What one of each drop is worth at the moment; those that nobody needs are left out.
OrderedMap<LevelDrop, float> WantedDrops(bool dark) {
    OrderedMap<LevelDrop, float> worth;
    // Only items that the player has too few of are entered. Where several needs share an item,
    // the highest worth stands; they are not added up.
    const auto wantMissing = [&](const DropCounts& needs, float factor) {
        for (const auto& [item, need] : needs)
            if (UserProfile::GetRecipeItem(item) < need)
                worth[item] = std::max(worth.Get(item), factor * kIngredientWorth);
    };
    // With a token cost of 10, a hero is stocked up to 40 tokens. The worth falls from about 2000
    // for a low level to 1500 at half the top level, so the weaker favourites are fed first.
    for (const HeroPtr& hero : Favourites(dark))
        if (!hero->IsMaxedOut() && UserProfile::GetTokens(hero->Index) < kLevelsInStock * hero->TokenCost())
            worth[LevelDrop{hero->Index}] = kTokenWorth * (2 - 1.0f * hero->Level / Tuning::HeroMaxLevel);
    // The early stalls come first, and those that are nearest to the sixth star, with which they earn dark gold.
    for (const StorePtr& stall : UserProfile::GetAllStoreData())
        if (stall->IsUpgradeable() && UserProfile::XPLevel() >= Tuning::GetStoreXpLevelRequired(*stall))
            wantMissing(stall->RecipeItemsRequirements(),
                        (1 + stall->Stars() / 4.0f) / (1 + stall->LevelIndex() / 10.0f));
    // Amulets count for the heroes in the deck now, not for all favourites.
    for (const HeroPtr& hero : Team(dark))
        if (const AmuletPtr amulet = AmuletDB::GetData(hero->Class); amulet && !amulet->IsMaxedOut())
            wantMissing(amulet->AmuletRequirements(), 1);
    return worth;
}

/// The takings of the sales that a level's bubbles pay for.
float BubblesWorth(const Place& place, float goldWorth, float darkGoldWorth) {
    float worth = 0;
    for (const auto& [family, count] : LevelDB::GetEnemyList(place.stage, place.index)) {
        const StorePtr stall = UserProfile::GetStoreData(family);
        if (!stall || stall->IsLocked() || stall->EnemyBubbles() >= kSalesInStock * stall->GetEnemyBubbleReq())
            continue;
        const float takings = goldWorth * stall->GetPayout() + darkGoldWorth * stall->GetDarkPayout(stall->Stars());
        // Capped at one sale: where a sale needs 20 bubbles, 5 of them count for a quarter of the
        // takings, and 50 for no more than the whole.
        worth += takings * std::min(1.0f, 1.0f * count / stall->GetEnemyBubbleReq());
    }
    return worth;
}

} // namespace

const LevelData& Place::Level() const {
    return *LevelDB::GetAllStages(true, dark).at(ToInt(stage)).at(index);
}

int Place::Stars() const {
    const UserProfile::LevelRecords records = Records(stage);
    return index < std::ssize(records) ? records[index]->Stars : 0;
}

std::string Place::Name() const {
    return fmt::format("{}{} {}", dark ? "dark " : "", ToString(stage), index + 1);
}

// The number of records is also the index of the next level: with 12 won, index 12 is next.
// Whether its chapter is open is a separate question, for HasStarsFor.
std::optional<Place> NextLevel() {
    for (int number = 0; number < Tuning::MaxStages; ++number) {
        const StageType stage{number};
        const int won = std::ssize(Records(stage));
        if (won < std::ssize(LevelDB::GetStage(stage))) return Place{StateManager::DarkMode, stage, won};
    }
    return std::nullopt;
}

bool HasStarsFor(const Place& place) {
    const Chapter chapter = Chapter::Of(place.stage, LevelDB::GetChapterIndex(place.stage, place.index));
    return chapter.unlocked || chapter.IsReadyToUnlock();
}

// IsQuickLoot parts the won levels in two: those without it are listed here, those with it are the
// candidates of BestLoot.
std::vector<Place> LevelsShortOfStars() {
    return LevelsWon([](const auto& record) { return !record.IsQuickLoot(); });
}

std::optional<Place> BestLoot(bool forDark, float leastWorth) {
    const OrderedMap<LevelDrop, float> wanted = WantedDrops(forDark);
    // Light gold counts in full only when looting for the light team while it is short; otherwise
    // a tenth is left of it. Dark gold counts 4 or 0.4 in the same way, whichever team the loot is
    // for.
    const float goldWorth = !forDark && IsShortOfGold(false) ? 1 : kSpareGoldShare;
    const float darkGoldWorth = kDarkGoldWorth * (IsShortOfGold(true) ? 1 : kSpareGoldShare);

    std::optional<Place> best;
    // Starts at the threshold, so that one comparison serves both for the least worth and for the
    // best so far.
    float most = leastWorth;
    for (const Place& place : LevelsWon([](const auto& won) { return won.IsQuickLoot() && won.DropAvailable; })) {
        const LevelData& level = place.Level();
        // A drop worth 1000 with bubbles worth 200, at 6 energy, makes 200 for each point.
        const float worth = (wanted.Get(level.Drop) + BubblesWorth(place, goldWorth, darkGoldWorth)) / level.EnergyCost;
        // Only a lower worth is passed over: a level exactly at the threshold qualifies, and of
        // equal levels the last one is taken.
        if (level.EnergyCost > UserProfile::Energy() || worth < most) continue;
        most = worth;
        best = place;
    }
    return best;
}

std::vector<int> BestTeam(bool dark) {
    HeroList heroes = OwnedHeroes(dark);
    // Stable, so that heroes of equal power keep the table's order and the team does not change
    // from call to call.
    std::ranges::stable_sort(heroes, std::greater{}, &HeroData::PowerAmu);
    std::set<Enums::TileType> colours;
    std::vector<int> team, others;
    // The insertion succeeds only for the first hero of a colour, which is its strongest after the
    // sort. Red 90, red 80 and blue 50 become red 90, blue 50, red 80.
    for (const HeroPtr& hero : heroes) (colours.insert(hero->TileType).second ? team : others).push_back(hero->Index);
    std::ranges::copy(others, std::back_inserter(team));
    // The smaller size is taken because a longer resize would fill the team up with index 0.
    team.resize(std::min<size_t>(team.size(), Decks::kSlots));
    return team;
}

HeroList Favourites(bool dark) {
    const std::vector<int> team = BestTeam(dark);
    HeroList heroes = OwnedHeroes(dark);
    std::erase_if(heroes, [&](const HeroPtr& hero) {
        return hero->Tier != Enums::HeroTier::Stock && std::ranges::count(team, hero->Index) == 0;
    });
    return heroes;
}

OrderedMap<int, int> AffordableLevels(bool dark) {
    // Sorted by level across all heroes, which is what makes the cheapest levels come first.
    std::multimap<int, HeroPtr> steps;
    for (const HeroPtr& hero : Favourites(dark)) {
        // At level 3 with 25 tokens and a cost of 10, the reach is 5: the steps from 3 and from 4
        // are entered, unless the hero's top level comes earlier.
        const int reach = hero->Level + UserProfile::GetTokens(hero->Index) / hero->TokenCost();
        for (int level = hero->Level; level < std::min(reach, hero->LevelMax()); ++level) steps.emplace(level, hero);
    }
    OrderedMap<int, int> levels;
    // A step that is too dear is subtracted too, so the purse stays below zero and buying ends
    // there. With 100 in it and steps of 40, 70 and 20, only the first is bought.
    int purse = Purse(dark);
    for (const auto& [level, hero] : steps)
        if ((purse -= hero->GetCoinCostByLevel(level)) >= 0) levels[hero->Index] = level + 1;
    return levels;
}

// Each hero's next level is held against the whole purse, not against what the others would leave.
bool IsShortOfGold(bool dark) {
    return std::ranges::any_of(Favourites(dark), [&](const HeroPtr& hero) {
        return hero->IsReadyToLevelUp() && hero->CoinCost() > Purse(dark);
    });
}

MarketItemPtr MarketOffer(int slot, bool dark) {
    return dark ? UserProfile::GetDarkMarketItemData(slot) : UserProfile::GetMarketItemData(slot);
}

bool IsBargain(const MarketItemData& offer) {
    const bool dark = offer.IsDark;
    if (offer.ItemsLeft == 0) return false;
    // While there are fewer heroes than slots, a figurine may cost the whole purse, until its hero
    // is ready to unlock.
    const bool fillsTeam = offer.Type == Enums::ItemType::Figurine && std::ssize(OwnedHeroes(dark)) < Decks::kSlots;
    if (fillsTeam) return !offer.HeroData->IsReadyToUnlock() && offer.Cost <= Purse(dark);
    // With 5000 in the purse a unit may cost 500 at most, and level-ups that wait for gold come
    // before any of this.
    if (offer.Cost > kMostForOneUnit * Purse(dark) || IsShortOfGold(dark)) return false;
    return offer.Type != Enums::ItemType::Token || WantedDrops(dark).Contains(LevelDrop{offer.Index});
}

HeroList Team(bool dark) {
    return Decks::TeamOf(dark ? UserProfile::DarkDeck() : UserProfile::Deck());
}

int TeamPower(bool dark) {
    return TeamTotals::Of(Team(dark), false).Power;
}

} // namespace drive
