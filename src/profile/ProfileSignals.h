#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

#include <string>
#include <vector>

/// What the profile has to tell the screens and services above it. Each signal is raised after the change that it
/// reports; its comment names who is expected to subscribe, and what they then do.
struct ProfileSignals {
    /// `UI_HUD`: counts up to the new value. `UI_ZonePopup` also recolours its gem price and its energy cost.
    static inline Signal<int> GoldChanged;
    static inline Signal<int> DarkGoldChanged;
    static inline Signal<int> GemsChanged;
    static inline Signal<int> EnergyChanged;
    static inline Signal<int> XPChanged;

    /// XP was written and a level-up is pending. `UI_MainScreen`: opens the level-up popup, unless a tutorial is
    /// running or that popup exists already.
    static inline Signal<> LevelUpDue;
    /// `LevelUpXP` took a level. `UI_MainScreen`: `CheckForChestKeys`. `UI_HUD`: `UpdateLevelDisplay`.
    /// `AnalyticsManager`: `ReportXPLevelUp`.
    static inline Signal<> LeveledUp;

    /// `Gorvenne_StoreGridWidget`: `checkStoreData`, which must run whether or not the lobby is on screen.
    static inline Signal<> TotalPayChanged;

    /// The light or the dark deck is about to be replaced by this one. `UI_TeamPopup`: `RefreshDeck`.
    static inline Signal<const std::vector<int>&> DeckReplaced;

    /// A gold-chest cycle was completed with no chest level left to gain. `UI_ResultsPopup`: sets
    /// `IgnoreChestUpgrade`, whether or not a popup exists.
    static inline Signal<> ChestCycleAtTopLevel;

    /// A stall collection was counted: the item, and whether it paid out. `StoreManager`: `ShowEvoFeedback`, unless
    /// `UI_Store::IsUpgrading`.
    static inline Signal<Enums::Evos, bool> EvoCounted;

    /// A bundle cycle began and the player is far enough in to be told. `UI_MainScreen`: `ToggleShopNotification`.
    static inline Signal<> NewBundlesOffered;

    // For `AnalyticsManager`, whose `Report…` of the same name takes the same arguments.

    static inline Signal<> LevelBeatFirstTime;
    static inline Signal<> LevelRetried;
    /// The hero's index.
    static inline Signal<int> HeroUnlock;
    /// The hero's index and new stars.
    static inline Signal<int, int> HeroEvolution;
    /// The hero's name and the coins spent.
    static inline Signal<const std::string&, int> HeroUpgrade;
    static inline Signal<Enums::EnemyType> ShopUpgrade;
    /// The kind, the quantity and the coins spent.
    static inline Signal<Enums::ItemType, int, int> MarketItemPurchase;

    // For `GameServicesManager`.

    /// The light campaign's new star total: `ReportHighScore`, then `CheckForStarAchievements`.
    static inline Signal<int> LightStarsRaised;
    /// The hero's starting level and new level: `CheckForHeroLevelAchievements`.
    static inline Signal<int, int> HeroLevelRaised;
    /// The stall's new stars: `CheckForStoreStarAchievements`.
    static inline Signal<int> StoreStarsRaised;
};
