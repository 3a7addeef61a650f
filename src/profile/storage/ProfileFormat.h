#pragma once

#include "data/Tuning.h"
#include "profile/ProfileState.h"

#include <set>

/// The stored profile: one JSON object whose values are all strings. `ForEachKey` is the format; the writer and the
/// reader each have one overload for every form that it names.
namespace profile {

/// What the numbers of a list, or the keys of a map, stand for.
enum class Names { Heroes, RecipeItems, Drops, Chapters };

/// "12", where a number outside the range would name nothing.
template <class T>
struct Ranged {
    T& value;
    T first;
    T last;
};
template <class T>
Ranged(T&, T, T) -> Ranged<T>;

/// "UnlockPrimm, Quickloot"
template <class E>
struct BitSet {
    E& bits;
};
template <class E>
BitSet(E&) -> BitSet<E>;

/// "0,1,2"
struct DeckList {
    std::vector<int>& heroes;
};

/// "4,2,0,0,0,0"
struct ChapterList {
    std::vector<int>& byStage;
};

/// [ "3", "7" ]
struct NumberArray {
    std::vector<int>& numbers;
    Names names;
};

/// [ "3,25", "7,1" ]
struct CountArray {
    OrderedMap<int, int>& counts;
    Names names;
};

/// ",3,False_,2,True_/" has two won levels in the first stage and none in the second.
struct LevelText {
    StageProgress& stages;
    bool isDark;
};

/// ",0,5,0/,8,0,2/,7,0,0" gives each slot's kind, index and units bought.
struct MarketText {
    Market& slots;
    bool isDark;
};

/// Calls `key(name, member)` for everything that is stored, in the stored order.
void ForEachKey(auto&& key) {
    using Enums::BundleTypes, Enums::HeroClass, Enums::TileType;
    constexpr int kAny = std::numeric_limits<int>::max();

    key("totalPay", state._totalPay);
    key("isGetFirstPay", state._isGetFirstPay);
    key("isFirstCollectStoreOver", state._isFirstCollectStoreOver);
    key("isFirstOpenStoreOver", state._isFirstOpenStoreOver);
    key("isFirstNextLevelOver", state._isFirstNextLevelOver);
    key("isGetFirstDouble", state._isGetFirstDouble);
    key("isFirstPrimmGuideOver", state._isFirstPrimmGuideOver);
    key("isFirstPopFirstPayOver", state._isFirstPopFirstPayOver);
    key("energy", state._energy);
    key("energytimer", state._energyTime);
    key("bundletimer", state._bundleStartTime);
    key("hourlytimer", state._hourlyGiftTime);
    key("hourlytimer_Dark", state._hourlyGiftTime_Dark);
    key("dailytimer", state._dailyGiftTime);
    key("arenaKeyTimer", state._arenaKeyTime);
    key("droptimer", state._dropTime);
    key("dark_droptimer", state._dark_dropTime);
    key("gold", Ranged{state._gold, 0, kAny});
    key("dark_keys", state._dark_keys);
    key("dark_gemKeys", state._dark_gemKeys);
    key("dark_superGemKeys", state._dark_superGemKeys);
    key("keys", state._keys);
    key("gemKeys", state._gemKeys);
    key("superGemKeys", state._superGemKeys);
    key("gems", Ranged{state._gems, 0, kAny});
    key("xp", state._xp);
    key("stars", state._starCount);
    key("stars_dark", state._starCount_Dark);
    key("xplevel", state._xplevel);
    key("timesPlayed", state._timesPlayed);
    key("chestLevel", Ranged{state._chestLevel, 0, Tuning::ChestLevelMax});
    key("chestCounter", state._chestCounter);
    key("chapterProgress", ChapterList{state._chapterProgress});
    key("chapterProgress_Dark", ChapterList{state._chapterProgress_Dark});
    key("subLevels", LevelText{state._levelProgress_Light, false});
    key("subLevels_Dark", LevelText{state._levelProgress_Dark, true});
    key("tokens", CountArray{state._tokens, Names::Heroes});
    key("figurines", CountArray{state._unlockFigurines, Names::Heroes});
    key("recipeItems", CountArray{state._recipeItems, Names::RecipeItems});
    key("evos", state._evos);
    key("evoCounter", state._evoDropCounter);
    key("amulets", state._amulets);
    key("restaurantStatus", state._stores);
    key("heroProgress", state._heroProgress);
    key("deck", DeckList{state._deck});
    key("darkdeck", DeckList{state._darkdeck});
    key("arenadeck", DeckList{state._arenadeck});
    key("market", MarketText{state._marketSlots, false});
    key("darkmarket", MarketText{state._dark_marketSlots, true});
    key("refreshTokens", CountArray{state._refreshCounter, Names::Drops});
    key("gemRewards_dark", NumberArray{state._chapterRewardsDark, Names::Chapters});
    key("gemRewards", NumberArray{state._chapterRewards, Names::Chapters});
    key("tutorialMoment", BitSet{state._tutorialMomentState});
    key("tutorialFlow", state._tutorialFlow);
    key("achievements", BitSet{state._achievements});
    key("arenaKeys", state._arenaKeys);
    key("arenaCoins", state._arenaCoins);
    key("arenaProgress", Ranged{state._arenaProgress, 0, kAny});
    key("arenaLevelProgress", Ranged{state._arenaLevelProgress, 0, kAny});
    key("arenaTimer", state._arenaStartTime);
    key("arenaShopItems", state._arenaShopItems);
    key("arenaBonusColor", Ranged{state._arenaBonusColor, TileType::Red, TileType::Green});
    key("arenaBonusClass", Ranged{state._arenaBonusClass, HeroClass::Royal, HeroClass::Nomad});
    key("darkgold", Ranged{state._darkgold, 0, kAny});
    key("bundleDataIndex", state._bundleDataIndex);
    key("bundleDataIndex_Dark", state._bundleDataIndex_Dark);
    key("bundleType", Ranged{state._bundleType, BundleTypes::None, BundleTypes::DailyTimePay});
    key("bundleType_Dark", Ranged{state._bundleType_Dark, BundleTypes::None, BundleTypes::DailyTimePay});
    key("bundleHistory", NumberArray{state._bundleHistory, Names::Heroes});
    key("bundleHistory_Dark", NumberArray{state._bundleHistory_Dark, Names::Heroes});
    key("BundleChestIndex", Ranged{state._bundleChestIndex, 0, kAny});
    key("BundleChestIndexDark", Ranged{state._bundleChestIndexDark, 0, kAny});
    key("BundlePurchased", UserProfile::BundlePurchased);
    key("BundlePurchased_Dark", UserProfile::BundlePurchased_Dark);
    key("starterBundleAvailable", state._starterBundleAvailable);
    key("starterBundleAvailable_Dark", state._starterBundleAvailable_Dark);
    key("chestsOpenedCounter", state._chestsOpenedCounter);
    key("isdiagonals", state._isDiagonals);
}

std::string WriteProfile();

struct ReadReport {
    /// The keys that gave their member a value.
    std::set<std::string_view> read;
    /// The keys that could be read only in part, or not at all.
    std::set<std::string_view> damaged;
    bool isJsonObject = true;
};

/// Takes all that can be read from a text, however damaged. Other members keep the values that they have. Entries
/// that name what the tables do not have go to `State::_unknownEntries`, for `WriteProfile` to write back.
ReadReport ReadProfile(const std::string& text);

} // namespace profile
