#pragma once

#include "data/records/ItemCounts.h"

#include <memory>
#include <string>

/// The amulet of one hero class. It is unlocked, then climbs five levels in each of five tiers.
class AmuletData {
public:
    /// Reads the amulet's level from the profile and refreshes the heroes of its class.
    void LoadStats(Enums::HeroClass heroClass);
    /// Pays for the next step and takes it. The caller has checked that the player can pay.
    void Upgrade();

    /// 0 to 4 within the tier.
    int Level() const;
    std::string LevelFormatted() const;
    Enums::AmuletTier Tier() const { return static_cast<Enums::AmuletTier>(_tierIndex); }
    int TierValue() const { return _tierIndex; }

    bool IsLocked() const { return _levelRaw < 0; }
    bool IsUnlocked() const { return _levelRaw >= 0; }
    bool IsLeveledOut() const;
    bool IsTieredOut() const;
    bool IsMaxedOut() const { return IsLeveledOut() && IsTieredOut(); }
    /// Looks at the gemstones only, not at dark gold.
    bool IsReadyToUpgrade() const;

    DropCounts AmuletRequirements() const;
    /// Dark gold for the next step; unlocking and tier steps cost gemstones only.
    int UpgradeCost() const;
    /// The multiplier of the class's stats: now, or with `nextRune` after the next step.
    float GetBoost(bool nextRune) const;

    Enums::HeroClass Class = Enums::HeroClass::Royal;
    int Index = 0;

private:
    int _levelRaw = -1;
    int _tierIndex = 0;
};

using AmuletPtr = std::shared_ptr<AmuletData>;
