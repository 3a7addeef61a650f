/*
 * Decides when timed gifts can be claimed and counts opened chests towards a gem reward and a
 * higher chest level. Gift timers hold the moment of the last claim, and the remaining seconds are
 * worked out from it on each query. Light and dark hourly gifts have separate timers and separate
 * first-gift markers, and claiming touches the pair of the mode in play.
 */
#include "app/StateManager.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "profile/BoolPrefs.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

using namespace profile;

namespace {

constexpr int kLastUpgradableChestLevel = 3;

std::string_view FirstGiftKey(bool isDark) {
    return isDark ? "firstgiftDark" : "firstgift";
}

// A marker that was never written reads as true, so a new player's first gift counts as unclaimed.
bool IsFirstGiftUnclaimed(bool isDark) {
    return BoolPrefs::GetBool(FirstGiftKey(isDark), true);
}

// The signal is raised before the level changes, so it reports the level at which the cycle was
// filled: level 3 stays silent, level 4 raises it. The counter goes back to 0 whatever it had
// reached, so surplus chests are not carried over.
void CompleteChestCycle() {
    if (state._chestLevel > kLastUpgradableChestLevel) ProfileSignals::ChestCycleAtTopLevel.Raise();
    state._chestCounter = 0;
    UserProfile::SetGems(Sum(UserProfile::Gems(), Tuning::GoldChestLevelUpGemReward));
    if (state._chestLevel < Tuning::ChestLevelMax) ++state._chestLevel;
}

} // namespace

int UserProfile::DailyGiftSecs() {
    return SecondsLeft(state._dailyGiftTime, Hours(Tuning::DailyRewardDuration));
}

bool UserProfile::IsDailyRewardReady() {
    return XPLevel() >= Tuning::GiftXpLevelRequirement && DailyGiftSecs() <= 0;
}

void UserProfile::ResetDailyGift() {
    Store(state._dailyGiftTime, Clock::UtcNow());
}

int UserProfile::HourlyGiftSecs() {
    return SecondsLeft(state._hourlyGiftTime, Hours(Tuning::GiftRewardDuration));
}

int UserProfile::HourlyGiftSecs_Dark() {
    return SecondsLeft(state._hourlyGiftTime_Dark, Hours(Tuning::GiftRewardDuration_Dark));
}

// The light first gift skips the timer only while the level equals the requirement; otherwise the
// timer decides. The dark one has no level condition.
bool UserProfile::IsHourlyRewardReady() {
    return (IsFirstGiftUnclaimed(false) && XPLevel() == Tuning::GiftXpLevelRequirement) || HourlyGiftSecs() <= 0;
}

bool UserProfile::IsHourlyRewardReady_Dark() {
    return IsFirstGiftUnclaimed(true) || HourlyGiftSecs_Dark() <= 0;
}

void UserProfile::ResetHourlyGift() {
    BoolPrefs::SetBool(FirstGiftKey(StateManager::DarkMode), false);
    Store(CurrentCampaign().hourlyGiftTime, Clock::UtcNow());
}

int UserProfile::ChestCount() {
    return state._chestCounter;
}

int UserProfile::ChestLevel() {
    return state._chestLevel;
}

// A counter of 0 also describes a profile that has opened nothing, so the level check tells a
// finished cycle from a fresh start.
bool UserProfile::IsChestLeveledUp() {
    return ChestCount() == 0 && ChestLevel() > 0;
}

void UserProfile::AddToChestCounter() {
    Add(state._chestCounter, 1);
    // A cycle whose gems the purse cannot take stays owed, and completes at the first chest after it can.
    if (state._chestCounter >= Tuning::ShopGoldChestLevelUpRequirement() &&
        UserProfile::CanTake({{Enums::ItemType::Gems, Tuning::GoldChestLevelUpGemReward}}))
        CompleteChestCycle();
    Save();
}

int UserProfile::ChestsOpenedCounter() {
    return state._chestsOpenedCounter;
}

void UserProfile::SetChestsOpenedCounter(int value) {
    state._chestsOpenedCounter = std::max(0, value);
}
