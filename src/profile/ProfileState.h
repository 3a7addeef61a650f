#pragma once

#include "data/records/ArenaOfferData.h"
#include "data/records/BundleData.h"
#include "data/records/MarketItemData.h"
#include "data/records/StoreData.h"
#include "profile/UserProfile.h"

#include <map>

/// The inside of `UserProfile`. Only the sources of this folder include it.
namespace profile {

inline constexpr int kDeckSize = 5;
inline constexpr int kMarketSlots = 3;
inline constexpr int _hourInSecs = 3600;
/// No level-up goes past it, and the experience of the last level keeps counting. At the stock rates it is some 37
/// million experience from the first level: hundreds of thousands of won battles.
inline constexpr int kLastXPLevel = 999;

/// A stage is open when it has an entry.
using StageProgress = std::map<Enums::StageType, UserProfile::LevelRecords>;
/// Empty until the first roll, then `kMarketSlots` long.
using Market = std::vector<MarketItemPtr>;

/// A stored entry that names a hero, stall or level that the tables do not have, as a later build's save or a
/// damaged table can leave: it takes no part in play, and is written back as it was stored, where it stood.
struct StoredEntry {
    /// The place among the key's elements, or the stage of a level text.
    size_t position = 0;
    std::string text;
    /// What it is stored under in a map, which play may have filled since.
    std::optional<int> key;
};
using StoredEntries = std::vector<StoredEntry>;

/// A key of the stored profile that this build does not store, as a later build's: kept as it was stored, after the
/// key that it followed (none for the first), and written back there.
struct StoredKey {
    std::string after;
    std::string name;
    /// The value's JSON text, of whatever kind it was stored.
    std::string value;
};

/// Everything that the player has, as it is before a profile has been read or made.
struct State {
    int _gold = 0, _darkgold = 0, _gems = 0, _energy = 0;
    DateTime _energyTime;
    int _keys = 0, _gemKeys = 0, _superGemKeys = 0;
    int _dark_keys = 0, _dark_gemKeys = 0, _dark_superGemKeys = 0;
    int _xp = 0, _xplevel = 0;
    int _timesPlayed = 0;
    int _totalPay = 0;

    bool _isDiagonals = false;
    bool _isGetFirstPay = false, _isGetFirstDouble = false;
    bool _isFirstNextLevelOver = false, _isFirstCollectStoreOver = false, _isFirstOpenStoreOver = false;
    bool _isFirstPrimmGuideOver = false, _isFirstPopFirstPayOver = false;
    Enums::TutorialMoment _tutorialMomentState{};
    Enums::TutorialFlow _tutorialFlow{};
    Enums::Achievement _achievements{};

    std::vector<int> _deck, _darkdeck, _arenadeck;

    int _starCount = 0, _starCount_Dark = 0;
    StageProgress _levelProgress_Light, _levelProgress_Dark;
    /// By stage, the highest open chapter.
    std::vector<int> _chapterProgress, _chapterProgress_Dark;
    /// The chapters whose reward has been collected.
    std::vector<int> _chapterRewards, _chapterRewardsDark;
    float _overallProgress = 0;

    DateTime _dropTime, _dark_dropTime;
    /// By `LevelDrop` value, for both modes; only the light loot period clears it.
    OrderedMap<int, int> _refreshCounter;
    Market _marketSlots, _dark_marketSlots;

    DateTime _dailyGiftTime, _hourlyGiftTime, _hourlyGiftTime_Dark;
    int _chestLevel = 0, _chestCounter = 0, _chestsOpenedCounter = 0;

    OrderedMap<int, int> _tokens, _unlockFigurines, _recipeItems;
    OrderedMap<Enums::Evos, int> _evos, _evoDropCounter;
    OrderedMap<int, UserProfile::HeroProgress> _heroProgress;
    OrderedMap<Enums::HeroClass, int> _amulets;
    /// In the town's order.
    std::vector<StorePtr> _stores;

    int _arenaKeys = 0, _arenaCoins = 0, _arenaProgress = 0, _arenaLevelProgress = 0;
    DateTime _arenaStartTime, _arenaKeyTime;
    Enums::TileType _arenaBonusColor = Enums::TileType::Red;
    Enums::HeroClass _arenaBonusClass = Enums::HeroClass::Royal;
    std::vector<ArenaOfferPtr> _arenaShopItems;

    DateTime _bundleStartTime;
    Enums::BundleTypes _bundleType = Enums::BundleTypes::None, _bundleType_Dark = Enums::BundleTypes::None;
    /// The hero of a figurine bundle, else the offer's `BundleIndex`.
    int _bundleDataIndex = 0, _bundleDataIndex_Dark = 0;
    /// Chest bundles bought so far.
    int _bundleChestIndex = 0, _bundleChestIndexDark = 0;
    bool _starterBundleAvailable = true, _starterBundleAvailable_Dark = true;
    /// The heroes that figurine bundles have offered lately.
    std::vector<int> _bundleHistory, _bundleHistory_Dark;
    BundlePtr _bundleData, _bundleData_Dark;

    /// By stored key, in stored order.
    std::map<std::string, StoredEntries, std::less<>> _unknownEntries;
    /// In stored order.
    std::vector<StoredKey> _unknownKeys;
};

inline State state;

/// One campaign's side of the members that come in a light and a dark twin.
struct Campaign {
    int& gold;
    int& keys;
    int& gemKeys;
    int& superGemKeys;
    std::vector<int>& deck;
    int& starCount;
    StageProgress& levels;
    std::vector<int>& chapters;
    std::vector<int>& chapterRewards;
    DateTime& dropTime;
    Market& market;
    DateTime& hourlyGiftTime;
    BundlePtr& bundle;
    Enums::BundleTypes& bundleType;
    int& bundleIndex;
    int& chestBundlesBought;
    bool& starterBundleAvailable;
    bool& bundlePurchased;
    std::vector<int>& bundleHistory;
};

Campaign CampaignOf(bool isDark);
Campaign CurrentCampaign();

/// The indices of those who are locked and still short of figurines.
std::vector<int> HeroesShortOfFigurines(bool isDark);
/// Stock heroes have no figurine bundle.
bool IsSoldInBundles(const HeroData& hero);
/// One locked stall for each row of the stall table, in the town's order.
std::vector<StorePtr> CreateRestaurants();
/// Brings `ArenaDB::CurrentFloorData` into line with the arena and the floor reached.
void UpdateCurrentFloor();

/// Sets a member and stores the profile.
template <class T>
void Store(T& member, std::type_identity_t<T> value) {
    member = std::move(value);
    UserProfile::Save();
}

inline void SaveIf(bool autosave) {
    if (autosave) UserProfile::Save();
}

/// Counts stop at the ends of their range; they never wrap.
inline int Sum(std::int64_t a, std::int64_t b) {
    return SaturatingSum(a, b);
}

inline void Add(int& count, std::int64_t amount) {
    count = Sum(count, amount);
}

/// What is left of a period; negative once it is over, and never more than the period.
inline int SecondsLeft(DateTime& start, std::int64_t seconds) {
    return Sum(seconds, -UserProfile::ElapsedSince(start));
}

inline std::int64_t Hours(std::int64_t hours) {
    return hours * _hourInSecs;
}

/// Takes up to `amount`, leaving no empty entry behind. False when none was held.
template <class Key>
bool Consume(OrderedMap<Key, int>& counts, Key key, std::int64_t amount) {
    int* held = counts.Find(key);
    if (!held) return false;
    if (amount < *held)
        Add(*held, -amount);
    else
        counts.Remove(key);
    return true;
}

/// Removes and returns a random element of a pool that is not empty.
inline int DrawFrom(std::vector<int>& pool) {
    const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    const int value = *drawn;
    pool.erase(drawn);
    return value;
}

inline std::vector<int> ValuesOf(const std::vector<Enums::LevelDrop>& drops) {
    std::vector<int> values;
    for (Enums::LevelDrop drop : drops) values.push_back(ToInt(drop));
    return values;
}

} // namespace profile
