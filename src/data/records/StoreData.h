#pragma once

#include "data/tables/StoreDB.h"

/// One market stall as the player has it: its stars, its bubbles and its sale cycle. The profile owns these.
class StoreData {
public:
    /// `level` is -1 while locked, 0 when ready to unlock, then the stars. Throws if the table has no such stall.
    StoreData(Enums::EnemyType type, int level, DateTime time, int bubbles);

    int Stars() const { return _starLevel; }
    void SetStars(int stars); ///< Saves the profile.
    /// When the running cycle began; never-set while the stall is closed.
    DateTime StartingTime() const { return _startingTime; }
    void SetStartingTime(DateTime time); ///< Saves the profile.
    /// Seconds since the cycle began, as `UserProfile::ElapsedSince` counts them.
    std::int64_t SecondsOpen() const;
    int EnemyBubbles() const { return _bubbles; }
    void SetEnemyBubbles(int bubbles); ///< Does not save.

    /// Starts a sale cycle, paying for it with bubbles unless it is `free`, and saves.
    void OpenStore(bool free);
    /// Ends the cycle and saves. Paying out is the town's job.
    void CloseStore();
    /// Does not save, and takes no spices: see UserProfile::UpgradeStore.
    void UpgradeStoreStars();

    // In these four, `stars` of 0 or less means the stall's own.
    int GetEnemyBubbleReq(int stars = 0) const;
    int GetPayout(int stars = 0) const;
    int GetXpReward(int stars = 0) const;
    int GetDuration(int stars = 0) const; ///< In seconds.
    int GetDarkPayout(int stars) const;

    bool IsLocked() const { return _starLevel <= 0; }
    bool IsUnlocked() const { return _starLevel > 0; }
    bool IsReadyToUnlock() const { return _starLevel == 0; }
    bool IsOpen() const;
    bool IsDone() const;
    bool IsCounting() const { return IsOpen() && !IsDone(); }
    bool IsDay() const { return IsCounting(); }
    bool IsNight() const { return !IsDay(); }
    bool IsReadyToOpen() const { return !IsOpen() && _bubbles >= GetEnemyBubbleReq(); }
    bool IsReadyToCollect() const { return IsOpen() && IsDone(); }
    bool IsUpgradeable() const;
    bool IsRespectiveDarkBossBeat() const;
    bool IsReadyToUpgrade() const;
    bool IsNotifiable() const;
    bool DropsDarkGold() const { return _starLevel == StoreDB::maxStars; }

    /// The spices for the next star.
    DropCounts RecipeItemsRequirements() const { return StoreDB::GetIngredientsRequirements(Type, _starLevel); }
    Enums::Evos EvoDrop() const { return edata.Evo; }
    Enums::TileType TileType() const;
    /// The text key of the stall's name.
    const std::string& Name() const { return edata.NameKey; }
    int UnlockAt() const { return edata.UnlockAt; }
    Enums::StageType Stage() const { return edata.Stage; }
    /// The stall's number, 0 to 29: stage * 5 + chapter.
    int LevelIndex() const { return static_cast<int>(Type) / 3; }

    Enums::EnemyType Type;
    StoreDB::StoreDataRaw edata;
    int VendorOffset;

private:
    int starIndex(int stars) const;

    /// Reading it through `SecondsOpen` brings a start later than now back to now.
    mutable DateTime _startingTime;
    int _starLevel;
    int _bubbles;
};

using StorePtr = std::shared_ptr<StoreData>;
