/*
 * Runs a stall's sale cycle from its star count and start time, with bubbles as the price of a
 * cycle. OpenStore stamps the time, IsDone compares the seconds since then with GetDuration, and
 * CloseStore clears the stamp. The amounts combine the stall's table row with tuning values,
 * mostly picked by star through starIndex.
 */
#include "data/records/StoreData.h"

#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "profile/UserProfile.h"

namespace {

const StoreDB::StoreDataRaw& RowOf(Enums::EnemyType type) {
    if (const StoreDB::StoreDataRaw* row = StoreDB::GetStoreDataRaw(type)) return *row;
    throw std::out_of_range("there is no stall of type " + ToString(type));
}

// Integer division drops the remainder: 48.7 becomes 48, then 9 * 5 = 45.
int DownToFives(float amount) {
    return TruncateToInt(amount) / 5 * 5;
}

} // namespace

// The level is capped above but not below, so the -1 of a locked stall survives. VendorOffset is
// read from edata, which must therefore stay declared before it.
StoreData::StoreData(Enums::EnemyType type, int level, DateTime time, int bubbles)
    : Type(type), edata(RowOf(type)), VendorOffset(edata.VendorOffset), _startingTime(time),
      _starLevel(std::min(level, StoreDB::maxStars)), _bubbles(bubbles) {}

void StoreData::SetStars(int stars) {
    _starLevel = stars;
    UserProfile::Save();
}

void StoreData::SetStartingTime(DateTime time) {
    _startingTime = time;
    UserProfile::Save();
}

std::int64_t StoreData::SecondsOpen() const {
    return UserProfile::ElapsedSince(_startingTime);
}

void StoreData::SetEnemyBubbles(int bubbles) {
    _bubbles = std::max(0, bubbles);
}

void StoreData::OpenStore(bool free) {
    // Taken before the time is stamped, because SetStartingTime saves the profile. The minimum
    // keeps the count from falling below 0.
    if (!free && IsUnlocked()) _bubbles -= std::min(GetEnemyBubbleReq(), _bubbles);
    SetStartingTime(Clock::UtcNow());
}

void StoreData::CloseStore() {
    SetStartingTime({});
}

void StoreData::UpgradeStoreStars() {
    ++_starLevel;
}

// A locked stall's -1 or 0 is clamped to 1, so it gets index 0, the one-star figures.
int StoreData::starIndex(int stars) const {
    return std::clamp(stars > 0 ? stars : _starLevel, 1, StoreDB::maxStars) - 1;
}

int StoreData::GetEnemyBubbleReq(int stars) const {
    return Tuning::BubblesRequired + Tuning::StoreBubbleCostsAddOn * starIndex(stars);
}

int StoreData::GetPayout(int stars) const {
    return DownToFives(Tuning::StoreEarningsAddOn()[starIndex(stars)] * edata.Payout);
}

// Does not fall back on the stall's own stars: a `stars` of 0 pays 0.
int StoreData::GetDarkPayout(int stars) const {
    if (stars < StoreDB::maxStars) return 0;
    return DownToFives((Tuning::StoreEarningsDarkGold_Addon * LevelIndex() + 1) * Tuning::StoreEarningsDarkGold_Base);
}

int StoreData::GetXpReward(int stars) const {
    return Tuning::XPStallRewardBase + (stars > 0 ? stars : _starLevel) * Tuning::XPStallRewardIncremental;
}

int StoreData::GetDuration(int stars) const {
    return SaturateToInt(std::int64_t{edata.Duration} * Tuning::StoreDurationAddOn()[starIndex(stars)] * 60);
}

bool StoreData::IsOpen() const {
    return IsUnlocked() && _startingTime != DateTime{};
}

// Does not check that a cycle is running, so it is paired with IsOpen.
bool StoreData::IsDone() const {
    return SecondsOpen() >= GetDuration();
}

bool StoreData::IsUpgradeable() const {
    // The last star comes within reach only once dark mode is unlocked.
    return IsUnlocked() && _starLevel < (UserProfile::IsDarkModeUnlocked() ? StoreDB::maxStars : StoreDB::maxStars - 1);
}

bool StoreData::IsRespectiveDarkBossBeat() const {
    return LevelIndex() < UserProfile::GetDarkChapterProgressIndex();
}

bool StoreData::IsReadyToUpgrade() const {
    if (!IsUpgradeable() || UserProfile::XPLevel() < Tuning::GetStoreXpLevelRequired(*this)) return false;
    // Only the step to the last star also needs the dark boss beaten.
    if (_starLevel == StoreDB::maxStars - 1 && !IsRespectiveDarkBossBeat()) return false;
    return std::ranges::all_of(RecipeItemsRequirements(),
                               [](const auto& need) { return UserProfile::GetRecipeItem(need.first) >= need.second; });
}

bool StoreData::IsNotifiable() const {
    return IsReadyToOpen() || IsReadyToCollect() || IsReadyToUnlock() || IsReadyToUpgrade();
}

Enums::TileType StoreData::TileType() const {
    const EnemyData* enemy = EnemyDB::GetEnemyData(Type);
    return enemy ? enemy->TileType : Enums::TileType::None;
}
