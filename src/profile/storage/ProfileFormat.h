#pragma once

#include "data/Tuning.h"
#include "data/records/WhispData.h"
#include "data/tables/HeroDB.h"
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

/// "12", where play keeps the number within the range: one outside it is damage, brought to the nearer end where no
/// copy holds it.
template <class T>
struct Bounded {
    T& value;
    T first;
    T last;
};
template <class T>
Bounded(T&, T, T) -> Bounded<T>;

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

/// Calls `key(name, member)` for everything that is stored, in the stored order. A member's form holds the bounds that
/// play keeps it in, where it has any of its own; `ForEachJointBound` has those that one member sets on another. Timers
/// have none: one ahead of the clock, as after the clock was put back, is taken as now when it is next read.
void ForEachKey(auto&& key) {
    using Enums::BundleTypes, Enums::HeroClass, Enums::TileType;
    constexpr int kAny = std::numeric_limits<int>::max();

    key("totalPay", Bounded{state._totalPay, 0, kAny});
    key("isGetFirstPay", state._isGetFirstPay);
    key("isFirstCollectStoreOver", state._isFirstCollectStoreOver);
    key("isFirstOpenStoreOver", state._isFirstOpenStoreOver);
    key("isFirstNextLevelOver", state._isFirstNextLevelOver);
    key("isGetFirstDouble", state._isGetFirstDouble);
    key("isFirstPrimmGuideOver", state._isFirstPrimmGuideOver);
    key("isFirstPopFirstPayOver", state._isFirstPopFirstPayOver);
    key("energy", Bounded{state._energy, 0, kAny});
    key("energytimer", state._energyTime);
    key("bundletimer", state._bundleStartTime);
    key("hourlytimer", state._hourlyGiftTime);
    key("hourlytimer_Dark", state._hourlyGiftTime_Dark);
    key("dailytimer", state._dailyGiftTime);
    key("arenaKeyTimer", state._arenaKeyTime);
    key("droptimer", state._dropTime);
    key("dark_droptimer", state._dark_dropTime);
    key("gold", Bounded{state._gold, 0, kAny});
    key("dark_keys", Bounded{state._dark_keys, 0, kAny});
    key("dark_gemKeys", Bounded{state._dark_gemKeys, 0, kAny});
    key("dark_superGemKeys", Bounded{state._dark_superGemKeys, 0, kAny});
    key("keys", Bounded{state._keys, 0, kAny});
    key("gemKeys", Bounded{state._gemKeys, 0, kAny});
    key("superGemKeys", Bounded{state._superGemKeys, 0, kAny});
    key("gems", Bounded{state._gems, 0, kAny});
    key("xp", Bounded{state._xp, 0, kAny});
    key("stars", Bounded{state._starCount, 0, kAny});
    key("stars_dark", Bounded{state._starCount_Dark, 0, kAny});
    key("xplevel", Bounded{state._xplevel, 1, kLastXPLevel});
    key("timesPlayed", Bounded{state._timesPlayed, 0, kAny});
    key("chestLevel", Bounded{state._chestLevel, 0, Tuning::ChestLevelMax});
    key("chestCounter", Bounded{state._chestCounter, 0, kAny});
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
    key("arenaKeys", Bounded{state._arenaKeys, 0, Tuning::ArenaKeysCap});
    key("arenaCoins", Bounded{state._arenaCoins, 0, kAny});
    key("arenaProgress", Bounded{state._arenaProgress, 0, kAny});
    key("arenaLevelProgress", Bounded{state._arenaLevelProgress, 0, kAny});
    key("arenaTimer", state._arenaStartTime);
    key("arenaShopItems", state._arenaShopItems);
    key("arenaBonusColor", Ranged{state._arenaBonusColor, TileType::Red, TileType::Green});
    key("arenaBonusClass", Ranged{state._arenaBonusClass, HeroClass::Royal, HeroClass::Nomad});
    key("darkgold", Bounded{state._darkgold, 0, kAny});
    key("bundleDataIndex", state._bundleDataIndex);
    key("bundleDataIndex_Dark", state._bundleDataIndex_Dark);
    key("bundleType", Ranged{state._bundleType, BundleTypes::None, BundleTypes::DailyTimePay});
    key("bundleType_Dark", Ranged{state._bundleType_Dark, BundleTypes::None, BundleTypes::DailyTimePay});
    key("bundleHistory", NumberArray{state._bundleHistory, Names::Heroes});
    key("bundleHistory_Dark", NumberArray{state._bundleHistory_Dark, Names::Heroes});
    key("BundleChestIndex", Bounded{state._bundleChestIndex, 0, kAny});
    key("BundleChestIndexDark", Bounded{state._bundleChestIndexDark, 0, kAny});
    key("BundlePurchased", UserProfile::BundlePurchased);
    key("BundlePurchased_Dark", UserProfile::BundlePurchased_Dark);
    key("starterBundleAvailable", state._starterBundleAvailable);
    key("starterBundleAvailable_Dark", state._starterBundleAvailable_Dark);
    key("chestsOpenedCounter", Bounded{state._chestsOpenedCounter, 0, kAny});
    key("isdiagonals", state._isDiagonals);
}

/// The experience of the twenty levels from `level` on: more than any grant that play gives before its level-up is
/// taken (a battle won, a stall's sale, a hero's upgrade, thousands of tokens sold at once), and less than a chain of
/// level-ups that keeps the lobby away. Counted at the table's need where the remote settings have since lowered it,
/// since the experience was earned under it. The last level's own keeps counting without end.
std::int64_t MostXpAt(int level);

/// Calls `bound(name, given, holds, bring)` for each bound that the value of `given` sets on that of `name`, checked
/// once both are read: `holds` tells whether the stored value is within it, and `bring` brings it there where no copy
/// holds it.
void ForEachJointBound(auto&& bound) {
    // Short of a level-up, the player keeps the level that was stored.
    bound(
        "xp", "xplevel", [] { return state._xp <= MostXpAt(state._xplevel); },
        [] { state._xp = std::max(0, UserProfile::XpRequired() - 1); });
    // A star total rises only as its mode's levels are won with more stars, so play keeps it at their stars: those in
    // play, and those of levels that the tables lack, which are not counted here and so leave the total as it is.
    for (auto [name, given, total, levels] :
         {std::tuple{"stars", "subLevels", &state._starCount, &state._levelProgress_Light},
          {"stars_dark", "subLevels_Dark", &state._starCount_Dark, &state._levelProgress_Dark}}) {
        const auto won = [levels] {
            std::int64_t stars = 0;
            for (const auto& [stage, records] : *levels)
                for (const auto& record : records) stars += record->Stars;
            return stars;
        };
        bound(
            name, given, [=] { return state._unknownEntries.contains(given) || *total <= won(); },
            [=] { *total = SaturateToInt(won()); });
    }
    // A deck is made of the heroes that the player has, of its own kind: light ones in the light and the arena deck,
    // dark ones or the whisps of its empty places in the dark deck, which keeps its places.
    for (auto [name, deck, dark] : {std::tuple{"deck", &state._deck, false},
                                    {"darkdeck", &state._darkdeck, true},
                                    {"arenadeck", &state._arenadeck, false}}) {
        const auto misplaced = [dark](int hero) {
            if (hero == WhispData::Index) return !dark;
            const HeroPtr data = HeroDB::GetData(hero);
            return data && (data->IsDark != dark || !state._heroProgress.Contains(hero));
        };
        bound(
            name, "heroProgress", [=] { return std::ranges::none_of(*deck, misplaced); },
            [=] {
                if (dark)
                    std::ranges::replace_if(*deck, misplaced, WhispData::Index);
                else
                    std::erase_if(*deck, misplaced);
            });
    }
}

std::string WriteProfile();

struct ReadReport {
    /// The keys that gave their member a value.
    std::set<std::string_view> read;
    /// The keys that could be read only in part, or not at all.
    std::set<std::string_view> damaged;
    bool isJsonObject = true;
    /// Why the text is no JSON object, where it is none.
    std::string problem;
};

/// Takes all that can be read from a text, however damaged. Other members keep the values that they have. Entries
/// that name what the tables do not have go to `State::_unknownEntries`, for `WriteProfile` to write back.
ReadReport ReadProfile(const std::string& text);

} // namespace profile
