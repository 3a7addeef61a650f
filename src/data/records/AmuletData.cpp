/*
 * Keeps one class's amulet in step with the profile and works out its costs and stat multiplier. A
 * single raw level drives everything: -1 is locked, and from 0 up it counts the levels of all
 * tiers in a row, so with five levels to a tier raw level 7 is tier index 1, level 2. LoadStats
 * must run before the other methods give meaningful answers, and Upgrade runs it again after
 * changing the profile.
 */
#include "data/records/AmuletData.h"

#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"

void AmuletData::LoadStats(Enums::HeroClass heroClass) {
    Class = heroClass;
    Index = ToInt(heroClass);
    const int highest = Tuning::AmuletLevelCount * Tuning::AmuletTierCount - 1;
    // Clamping keeps the tier index in range: with five tiers of five levels the highest raw level
    // is 24. For a locked amulet, -1 / 5 truncates to tier 0.
    _levelRaw = std::clamp(UserProfile::GetAmuletRawLevel(heroClass), -1, highest);
    _tierIndex = _levelRaw / Tuning::AmuletLevelCount;
    // Comes last because the heroes' stats depend on GetBoost, which reads the raw level set
    // above.
    HeroDB::UpdateStatsPerClass(heroClass);
}

void AmuletData::Upgrade() {
    // The requirements and the cost follow from the current raw level, so both are paid before the
    // profile and LoadStats move it on.
    UserProfile::ConsumeRecipeItems(AmuletRequirements(), false);
    if (!IsLeveledOut()) UserProfile::SetDarkGold(UserProfile::DarkGold() - UpgradeCost());
    UserProfile::UpgradeAmulet(Class);
    LoadStats(Class);
    AmuletDB::Upgraded.Raise(Class);
}

int AmuletData::Level() const {
    return std::max(0, _levelRaw % Tuning::AmuletLevelCount);
}

std::string AmuletData::LevelFormatted() const {
    return Core::ToRoman(Level() + 1);
}

bool AmuletData::IsLeveledOut() const {
    return IsUnlocked() && Level() + 1 == Tuning::AmuletLevelCount;
}

bool AmuletData::IsTieredOut() const {
    return _tierIndex + 1 == Tuning::AmuletTierCount;
}

bool AmuletData::IsReadyToUpgrade() const {
    return !IsMaxedOut() && std::ranges::all_of(AmuletRequirements(), [](const auto& need) {
        return UserProfile::GetRecipeItem(need.first) >= need.second;
    });
}

DropCounts AmuletData::AmuletRequirements() const {
    return AmuletDB::GetMaterialsRequirements(Class, _levelRaw);
}

int AmuletData::UpgradeCost() const {
    if (IsLocked() || IsLeveledOut()) return 0;
    const std::int64_t steps = _levelRaw + 1;
    // With five levels to a tier, raw level 7 costs 2 * (base + 8 * increment). The 64-bit steps
    // keep the product from overflowing before it is saturated.
    return SaturateToInt((_tierIndex + 1) * (Tuning::AmuletPriceBase + Tuning::AmuletPriceIncremental * steps));
}

float AmuletData::GetBoost(bool nextRune) const {
    const int raw = nextRune && !IsMaxedOut() ? _levelRaw + 1 : _levelRaw;
    if (raw < 0) return 1;
    const int tier = raw / Tuning::AmuletLevelCount;
    // Each tier passed used up one raw step on the tier change, so that step is not counted as a
    // level step. Raw level 7 gives tier 1, hence 6 level steps and 2 evolve steps, added as
    // percentages.
    const int levelSteps = raw - tier;
    return 1 + (Tuning::AmuletBoostPowerUp * levelSteps + Tuning::AmuletBoostEvolve * (tier + 1)) / 100;
}
