#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BundleData;
class HeroData;
class MarketItemData;
class StoreData;
struct ArenaOfferData;
struct PrizeData;

/// The player's whole state. Every change stores the whole profile, unless the operation says otherwise or takes an
/// `autosave` flag. "The current mode" is the campaign that `StateManager::DarkMode` selects at the time of the call.
/// What screens must hear of is raised through `ProfileSignals`.
///
/// Costs are the caller's to check: nothing here refuses a purchase or an upgrade.
class UserProfile {
public:
    struct HeroProgress {
        int Stars = 0;
        int Level = 0;
    };

    /// The record of a level that has been won.
    struct LevelProgress {
        int Stars = 0;
        /// The level's loot can still be taken in this loot period.
        bool DropAvailable = true;

        bool IsQuickLoot() const { return Stars == 3; }
        void ClaimDrop();
        void RefreshDrop();
    };
    /// One stage's won levels, in level order. The records are the profile's own.
    using LevelRecords = std::vector<std::shared_ptr<LevelProgress>>;

    static constexpr std::string_view UserKey = "userprofile";
    static constexpr std::string_view OtherUserKey = "otheruserprofile";

    // Storage

    /// Loads the stored profile or makes a new one. The tables must be loaded; nothing else here works before it.
    static void Init();
    static void Save();
    static std::string RAW();
    static bool IsStoredKey(std::string_view key);
    /// Texts kept beside the profile, for the gift events. Setting one does not store the profile.
    static void setOtherLocalStorage(std::string_view name, std::string value);
    static std::string getOtherLocalStorage(std::string_view name);
    /// Names in the log a text of those that cannot be read whole, and keeps it aside before its owner replaces it.
    static void KeepDamagedOtherLocalStorage(std::string_view name);
    /// Whole seconds since one of the profile's instants. One later than now, left by a clock that has been put back
    /// since, counts as now and is stored so: no wait that runs from it lasts longer than its own length.
    static std::int64_t ElapsedSince(DateTime& instant);

    // Currencies. No setter goes below 0.

    static int Gold();
    static void SetGold(int value);
    static int DarkGold();
    static void SetDarkGold(int value);
    static int Gems();
    static void SetGems(int value);
    static int Energy();
    /// Also restarts the regeneration clock. Energy may exceed `EnergyMax`.
    static void SetEnergy(int value);
    static int EnergyMax();
    static DateTime EnergyTime();
    static void SetEnergyTime(DateTime value);
    static int Keys();
    static void SetKeys(int value);
    static int GemKeys();
    static void SetGemKeys(int value);
    static int SuperGemKeys();
    static void SetSuperGemKeys(int value);
    static int DarkKeys();
    static void SetDarkKeys(int value);
    static int DarkGemKeys();
    static void SetDarkGemKeys(int value);
    static int DarkSuperGemKeys();
    static void SetDarkSuperGemKeys(int value);
    /// Real money spent, in whole units.
    static int TotalPay();
    static void SetTotalPay(int value);
    /// Grants without counting up on the top bar or offering a level-up.
    static void ClaimPrizes(const std::vector<PrizeData>& prizes);
    /// Whether every one of these goods can be added in full. A count at the top of its range would take a price and
    /// not the goods, so a purchase asks this first, and is refused with nothing charged where it is false.
    static bool CanTake(const std::vector<PrizeData>& goods);

    // Experience

    static int XP();
    static void SetXP(int value);
    /// Stores and saves the experience without telling the screens, for a card that shows it first; `AnnounceXP`
    /// tells them once it has.
    static void StoreXP(int value);
    static void AnnounceXP();
    static int XPLevel();
    static void SetXPLevel(int value);
    static int XpRequired();
    /// What a level-up from `level` needs.
    static int XpRequiredAt(int level);
    static bool IsLevelingUp();
    /// How many level-ups the experience pays for now, one after another, each at its own level's need.
    static int LevelsDue();
    /// Takes so many of the pending levels with their rewards, in one save; does nothing when none is pending.
    static void LevelUpXP(int levels = 1);
    /// The same without telling the lobby or analytics.
    static void LevelUpXPInGameplay(int levels = 1);

    // Settings, one-time flags and the tutorial

    static bool IsDiagonals();
    static void SetIsDiagonals(bool value);
    static int TimesPlayed();
    static void SetTimesPlayed(int value);
    static bool isGetFirstPay();
    static void SetIsGetFirstPay(bool value);
    static bool isGetFirstDouble();
    static void SetIsGetFirstDouble(bool value);
    static bool IsFirstCollectStoreOver();
    static void SetIsFirstCollectStoreOver(bool value);
    static bool IsFirstNextLevelOver();
    static void SetIsFirstNextLevelOver(bool value);
    static bool IsFirstOpenStoreOver();
    static void SetIsFirstOpenStoreOver(bool value);
    static bool IsFirstPrimmGuideOver();
    static void SetIsFirstPrimmGuideOver(bool value);
    static bool IsFirstPopFirstPayOver();
    static void SetIsFirstPopFirstPayOver(bool value);
    static Enums::TutorialFlow TutorialFlow();
    static void SetTutorialFlow(Enums::TutorialFlow value);
    /// The set of completed moments.
    static Enums::TutorialMoment TutorialMomentState();
    static void SetTutorialMomentState(Enums::TutorialMoment value);
    /// The set of achievements earned.
    static Enums::Achievement AchievementRecord();
    static void SetAchievementRecord(Enums::Achievement value);

    // Decks: up to five hero indices, the leader first. An empty light or dark deck is rebuilt when it is read.

    static std::vector<int> Deck();
    static void SetDeck(std::vector<int> deck);
    static std::vector<int> DarkDeck();
    static void SetDarkDeck(std::vector<int> deck);
    static std::vector<int> ArenaDeck();
    static void SetArenaDeck(std::vector<int> deck);
    /// Fields the mode's strongest heroes.
    static void RecreateDeck(bool autosave, bool isDark);
    /// Grants the starting heroes and fields them.
    static void UnlockFirstDeck(bool autosave);
    static void SwapInDeck(int index1, int index2);

    // Campaign progress, in the current mode unless named

    static int StarCount();
    /// The total only rises.
    static void SetStarCount(int value);
    static int GetTotalStars();
    /// Raises a star total that has fallen behind the level records.
    static void DisparityCheck();
    /// Records a win of the current level.
    static void BeatLevel(int stars);
    /// Nothing for a stage that is not open. `checkloot` first renews expired loot periods, for the Forest only.
    static std::optional<LevelRecords> GetLevelProgress(Enums::StageType stage, bool checkloot);
    static std::optional<LevelRecords> GetLevelDarkProgress(Enums::StageType stage);
    /// Never null: a level that has not been won gets a blank record, which is not kept.
    static std::shared_ptr<LevelProgress> GetCurrentLevelProgress();
    static std::shared_ptr<LevelProgress> GetCurrentDarkLevelProgress();
    /// The current level has been won before.
    static bool IsCurrentLevelUnlocked();
    /// The share of levels won, for analytics. It is worked out once a run.
    static float OverallLevelProgress();
    static std::vector<Enums::StageType> UnlockedStages();
    static std::vector<Enums::StageType> UnlockedStages_Light();
    static std::vector<Enums::StageType> UnlockedStages_Dark();
    static void UnlockNextStage(int currentStageIndex);
    static void UnlockChapterCheck(int stageIndex);
    static void UnlockChapter(Enums::StageType stage);
    /// The index of the stage's highest open chapter.
    static int GetChapterProgress(Enums::StageType stage, Enums::ModeType mode);
    /// Despite the name, true while the reward is still to be collected.
    static bool IsChapterRewardGiven(int chapterIndex);
    /// Marks the chapter's gems given and adds them; false, with nothing marked, where the purse cannot take them.
    static bool GiveChapterReward(int chapterIndex);

    // Dark mode

    static bool GetIsDark(Enums::ModeType mode);
    static bool IsDarkModeUnlocked();
    static bool IsDarkModeReadyToUnlock();
    static bool IsDarkModeTutorialized();
    static void CheckForDarkModeUnlock();
    /// How many dark bosses have been beaten.
    static int GetDarkChapterProgressIndex();

    // Loot periods and the daily market, which they renew. A countdown is negative once it has run out.

    static int RefreshSecs();
    static int RefreshDarkSecs();
    static void CheckForLootRefresh();
    /// The tutorial's reset leaves the market as it is.
    static void ResetLootTimer(bool tutorial);
    static void ResetDarkLootTimer(bool tutorial);
    /// Refreshes bought in this period for the selected level's drop.
    static int GetLootRefreshCounter();
    static void AddToLootRefreshCounter();
    static void ResetDailyMarket(bool autosave);
    static void ResetDarkDailyMarket(bool autosave);
    /// Null when the market has no such slot.
    static std::shared_ptr<MarketItemData> GetMarketItemData(int slot);
    static std::shared_ptr<MarketItemData> GetDarkMarketItemData(int slot);
    /// Grants the goods. The caller takes the price; `goldCost` is only reported.
    static void PurchaseItem(const MarketItemData& data, int amount, int goldCost);
    static void PurchaseDarkItem(const MarketItemData& data, int amount, int goldCost);

    // Timed gifts and the gold chest

    static int DailyGiftSecs();
    static bool IsDailyRewardReady();
    static void ResetDailyGift();
    static int HourlyGiftSecs();
    static int HourlyGiftSecs_Dark();
    static bool IsHourlyRewardReady();
    static bool IsHourlyRewardReady_Dark();
    static void ResetHourlyGift();
    static int ChestCount();
    static int ChestLevel();
    static bool IsChestLeveledUp();
    static void AddToChestCounter();
    static int ChestsOpenedCounter();
    /// Does not store.
    static void SetChestsOpenedCounter(int value);

    // Items. A token's `LevelDrop` value is its hero's index.

    static int GetTokens(int heroIndex);
    static void AddTokens(int heroIndex, int amount, bool autosave);
    static void AddTokens(const OrderedMap<Enums::LevelDrop, int>& tokens, bool autosave);
    /// Takes the hero's tokens for gold and experience; false, with the tokens kept, where the gold cannot be added.
    static bool SellTokens(int heroIndex, int gold, int xp);
    static int GetFigurines(int heroIndex);
    /// Figurines of a hero who is already unlocked become tokens.
    static void AddFigurines(int heroIndex, int amount, bool autosave);
    static void AddFigurines(const OrderedMap<int, int>& figs, bool autosave);
    static void ConsumeFigurinesAndAddTokens(int heroIndex, int tokensAdded);
    static int GetRecipeItem(int recipeIndex);
    static int GetRecipeItem(Enums::LevelDrop item) { return GetRecipeItem(ToInt(item)); }
    static void AddRecipeItem(int recipeIndex, int amount, bool autosave);
    static void AddRecipeItem(const OrderedMap<Enums::LevelDrop, int>& items, bool autosave);
    static void ConsumeRecipeItems(const OrderedMap<Enums::LevelDrop, int>& items, bool autosave);
    static int GetEvo(Enums::Evos evo);
    static void AddEvo(Enums::Evos evo, int amount, bool autosave);
    static void AddEvos(const OrderedMap<Enums::Evos, int>& evos, bool autosave);
    static void ConsumeEvo(Enums::Evos evo, int amount);
    /// The stage index of the stall that yields the item.
    static int GetEvoRarity(Enums::Evos evo);
    /// Stall collections counted towards the item's next payout.
    static int GetEvoCounter(Enums::Evos evo);
    static void AddToEvoCounter(Enums::Evos evo, int stallStars);
    static void ResetEvoCounter(Enums::Evos evo);

    // What random rewards may draw. Never stored.

    static inline std::vector<Enums::LevelDrop> IngPossibleDrops;
    static inline std::vector<Enums::LevelDrop> TokensPossibleDrops;
    static inline std::vector<Enums::LevelDrop> DarkTokensPossibleDrops;
    static inline std::vector<int> FigPossibleDrops;
    static inline std::vector<int> DarkFigPossibleDrops;
    /// Rebuilds all five pools.
    static void SetupPossibleDrops();
    static void SetupPossibleDarkDrops();

    // Heroes and amulets

    static bool IsCharacterUnlocked(int heroIndex);
    /// No more than the hero table allows, though the save may hold more.
    static int GetHeroStars(int heroIndex);
    static int GetHeroLevel(int heroIndex);
    /// Unlocks the hero, or spends evolution items on the next star of one who is owned.
    static void UpgradeHeroStars(int heroIndex);
    /// Spends tokens and the hero's coin.
    static void UpgradeHeroLevel(int heroIndex);
    static void UpgradeHeroMultipleLevels(int heroIndex, int levels);
    /// -1 for a class without an amulet.
    static int GetAmuletRawLevel(Enums::HeroClass amuletClass);
    static void UpgradeAmulet(Enums::HeroClass amuletClass);

    // Stalls

    /// Null for an enemy type without a stall.
    static std::shared_ptr<StoreData> GetStoreData(Enums::EnemyType type);
    static std::vector<std::shared_ptr<StoreData>> GetAllStoreData();
    static DateTime GetStartingTime(Enums::EnemyType type);
    static int GetBubbles(Enums::EnemyType type);
    static void UnlockFirstStore();
    /// Makes a locked stall ready for its first opening.
    static void UnlockStore(Enums::EnemyType type);
    static void UpgradeStore(StoreData& store);
    static void ConsumeRecipeItems(const StoreData& store);
    static void AddEnemyBubbles(const OrderedMap<Enums::EnemyType, int>& bubbles, bool doubleUp);

    // Arena

    static bool IsArenaPossible();
    static int ArenaKeys();
    static void SetArenaKeys(int value);
    static void ResetArenaKeyTimer(bool autosave);
    /// Grants the keys earned since the last call.
    static void CheckForArenaKeys();
    static int NextArenaKeyTimerSecs();
    /// Until the current floor is affordable.
    static int ArenaTotalKeysTimerSecs();
    static bool IsArenaAffordable();
    static int ArenaCoins();
    static void SetArenaCoins(int value);
    /// The number of arenas cleared, which selects the current one.
    static int ArenaProgress();
    /// The floor reached in this run.
    static int ArenaLevelProgress();
    static void SetArenaLevelProgress(int value);
    static Enums::TileType ArenaBonusColor();
    static void SetArenaBonusColor(Enums::TileType value);
    static Enums::HeroClass ArenaBonusClass();
    static void SetArenaBonusClass(Enums::HeroClass value);
    static DateTime ArenaStartTime();
    /// Does not store.
    static void ResetArenaStartTime();
    static int ArenaRemainingSecs();
    static int ArenaCoolDownRemainingSecs();
    static bool IsArenaCoolingDown();
    static bool IsArenaEnding();
    static void StartArenaCoolDown(bool autosave);
    static void CreateNewArena(bool autosave);
    static void AdvanceArenaLevel(bool autosave);
    static void SaveArenaResults(bool beat, int prize);
    /// In display order; drawn first if there are none.
    static std::vector<std::shared_ptr<ArenaOfferData>> GetArenaShopItems();
    static void ResetArenaShopItems(bool autosave);
    static std::vector<bool> GetDarkArenaShopDraft(int amount);
    /// Takes the price and grants the goods of one of the records of `GetArenaShopItems`.
    static void PurchaseArenaItem(const ArenaOfferData& data);

    // Bundles: one offer for each mode, in a cycle that both share

    /// The mode's offer was bought in this cycle. Writing them does not store.
    static inline bool BundlePurchased = false;
    static inline bool BundlePurchased_Dark = false;
    /// Null when the mode has no offer at the moment.
    static std::shared_ptr<BundleData> GetBundleData(bool isDark);
    static DateTime BundleStartTime();
    static void SetBundleStartTime(DateTime value);
    static int GetBundleRemainingSeconds();
    /// True during the pause between two cycles; starts the next cycle once that is over.
    static bool CheckForBundleCooldown();
    static void ResetBundles();
    static bool isStarterPackAvailable(bool isDark);
    /// The row of the mode's next chest bundle.
    static int BundleChestIndex();
    static int BundleChestIndexDark();
    /// Grants the bundle's goods; the caller takes the gems.
    static void PurchaseFigBundle(const BundleData& bundle);
    /// These two only record the purchase; the caller grants the goods.
    static void PurchaseChestBundle(bool isDark);
    static void PurchaseStarterBundle(bool isDark);
    /// Does not store.
    static void UpdateSoldOutBundle(bool isDark);

    // For the developer's shortcuts; they do nothing outside the editor.

    static void DEBUG_RESET_AMULETS();
    static void DEBUG_CLEAN_BUNDLES();
    static void _DEBUG_advanceArena(bool autosave);
    static void _DEBUG_reset_arena();

private:
    static void Load();
    static void CreateBundle(bool isDark);
    static std::shared_ptr<HeroData> DrawBundleFig(bool isDark);
    static void ClearBundleHistory(bool isDark);
    static void AddFigToBundleHistory(int heroIndex, bool isDark);
    static void SaveBundles();
    static void LoadBundles();
};
