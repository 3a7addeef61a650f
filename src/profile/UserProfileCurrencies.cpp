/*
 * Holds the player's balances and experience and turns experience into levels. Setters for
 * balances on display clamp at zero, raise a change signal and save, while prizes and level-ups
 * write the state directly and save once at the end. CanTake tests beforehand whether goods fit
 * into the int counters, and a level-up waits while its reward would not. Experience above a
 * level's requirement is kept and counts towards the next one.
 */
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "data/tables/HeroDB.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

using namespace profile;
using Enums::ItemType;

namespace {

constexpr int kMaxXPLevel = 99;

void SetShown(int& balance, int value, const Signal<int>& changed) {
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    if (value < 0) Log::Warning(fmt::format("a balance of {} was overdrawn by {}", balance, -std::int64_t{value}));
    // An overdrawn balance ends at zero: setting -3 warns of 3 too many and stores 0. Listeners
    // get the stored value, not the one asked for.
    balance = std::max(0, value);
    changed.Raise(balance);
    UserProfile::Save();
}

/// Null for the kinds of prize that are not a single number.
int* BalanceOf(ItemType type) {
    switch (type) {
    case ItemType::Gold: return &state._gold;
    case ItemType::DarkGold: return &state._darkgold;
    case ItemType::Gems: return &state._gems;
    case ItemType::XP: return &state._xp;
    case ItemType::Energy: return &state._energy;
    case ItemType::ArenaCoins: return &state._arenaCoins;
    case ItemType::Key: return &state._keys;
    case ItemType::GemKey: return &state._gemKeys;
    case ItemType::SuperGemKey: return &state._superGemKeys;
    case ItemType::DarkKey: return &state._dark_keys;
    case ItemType::DarkGemKey: return &state._dark_gemKeys;
    case ItemType::DarkSuperGemKey: return &state._dark_superGemKeys;
    default: return nullptr;
    }
}

void ClaimPrize(const PrizeData& prize) {
    // Plain balances are settled here; only kinds that need an item index reach the switch.
    if (int* balance = BalanceOf(prize.Type)) return Add(*balance, prize.Amount);
    switch (prize.Type) {
    case ItemType::Token: return UserProfile::AddTokens(ToInt(prize.Drop), prize.Amount, false);
    case ItemType::Figurine: return UserProfile::AddFigurines(ToInt(prize.Drop), prize.Amount, false);
    case ItemType::Spice:
    case ItemType::Material: return UserProfile::AddRecipeItem(ToInt(prize.Drop), prize.Amount, false);
    default: Core::LogWarning("ClaimPrizes not claimed!! :" + ToString(prize.Type));
    }
}

/// What a prize adds to, as it stands, and how much it adds to that.
std::pair<int, std::int64_t> HeldAndAdded(const PrizeData& prize) {
    if (const int* balance = BalanceOf(prize.Type)) return {*balance, prize.Amount};
    const int index = ToInt(prize.Drop);
    switch (prize.Type) {
    case ItemType::Token: return {UserProfile::GetTokens(index), prize.Amount};
    case ItemType::Figurine:
        // A hero's figurine becomes tokens once the hero is unlocked.
        if (const HeroPtr hero = HeroDB::GetData(index); hero && hero->IsUnlocked())
            return {UserProfile::GetTokens(index),
                    std::int64_t{prize.Amount} * Tuning::RepeatedFigurineTokenConversion};
        return {UserProfile::GetFigurines(index), prize.Amount};
    case ItemType::Spice:
    case ItemType::Material: return {UserProfile::GetRecipeItem(index), prize.Amount};
    case ItemType::Evo: return {UserProfile::GetEvo(static_cast<Enums::Evos>(index)), prize.Amount};
    default: return {0, 0};
    }
}

int ByXPLevel(int atFirstLevel, int perLevel) {
    // Linear from level 1, which gets the base alone: 20 at first and 5 per level make 30 at level
    // 3.
    return Sum(atFirstLevel, perLevel * (std::int64_t{state._xplevel} - 1));
}

/// What one level-up pays beside the level.
std::vector<PrizeData> LevelReward() {
    return {{ItemType::Gems, Tuning::XpRewardGems}, {ItemType::Energy, UserProfile::EnergyMax()}, {ItemType::Key, 1}};
}

/// As many of `levels` as are pending; how many that was.
int TakeLevels(int levels) {
    int taken = 0;
    // The condition is tested again for each level, because every level taken changes the
    // experience, the requirement and the room left in the purse.
    for (; taken < levels && UserProfile::IsLevelingUp(); ++taken) {
        Add(state._gems, Tuning::XpRewardGems);
        // The cost depends on the level, so it must come off before the level rises. The energy
        // below is read after the rise and so pays the new level's maximum.
        Add(state._xp, -std::int64_t{UserProfile::XpRequired()});
        Add(state._xplevel, 1);
        Add(state._energy, UserProfile::EnergyMax());
        Add(state._keys, 1);
    }
    return taken;
}

} // namespace

int UserProfile::Gold() {
    return state._gold;
}

void UserProfile::SetGold(int value) {
    SetShown(state._gold, value, ProfileSignals::GoldChanged);
}

int UserProfile::DarkGold() {
    return state._darkgold;
}

void UserProfile::SetDarkGold(int value) {
    SetShown(state._darkgold, value, ProfileSignals::DarkGoldChanged);
}

int UserProfile::Gems() {
    return state._gems;
}

void UserProfile::SetGems(int value) {
    SetShown(state._gems, value, ProfileSignals::GemsChanged);
}

int UserProfile::Energy() {
    return state._energy;
}

void UserProfile::SetEnergy(int value) {
    // Set before SetShown, whose save then includes the restarted timer. Every change of energy
    // through this setter restarts it.
    state._energyTime = Clock::UtcNow();
    SetShown(state._energy, value, ProfileSignals::EnergyChanged);
}

int UserProfile::EnergyMax() {
    return ByXPLevel(Tuning::EnergyStartNew, Tuning::XpRewardEnergyCap);
}

DateTime UserProfile::EnergyTime() {
    return state._energyTime;
}

void UserProfile::SetEnergyTime(DateTime value) {
    Store(state._energyTime, value);
}

int UserProfile::Keys() {
    return state._keys;
}

// Like the other key setters, this turns negative values into zero and raises no signal.
void UserProfile::SetKeys(int value) {
    Store(state._keys, std::max(0, value));
}

int UserProfile::GemKeys() {
    return state._gemKeys;
}

void UserProfile::SetGemKeys(int value) {
    Store(state._gemKeys, std::max(0, value));
}

int UserProfile::SuperGemKeys() {
    return state._superGemKeys;
}

void UserProfile::SetSuperGemKeys(int value) {
    Store(state._superGemKeys, std::max(0, value));
}

int UserProfile::DarkKeys() {
    return state._dark_keys;
}

void UserProfile::SetDarkKeys(int value) {
    Store(state._dark_keys, std::max(0, value));
}

int UserProfile::DarkGemKeys() {
    return state._dark_gemKeys;
}

void UserProfile::SetDarkGemKeys(int value) {
    Store(state._dark_gemKeys, std::max(0, value));
}

int UserProfile::DarkSuperGemKeys() {
    return state._dark_superGemKeys;
}

void UserProfile::SetDarkSuperGemKeys(int value) {
    Store(state._dark_superGemKeys, std::max(0, value));
}

int UserProfile::TotalPay() {
    return state._totalPay;
}

void UserProfile::SetTotalPay(int value) {
    Store(state._totalPay, std::max(0, value));
    ProfileSignals::TotalPayChanged.Raise();
}

void UserProfile::ClaimPrizes(const std::vector<PrizeData>& prizes) {
    // Balances are added without their change signals, and one save follows the whole list.
    for (const PrizeData& prize : prizes) ClaimPrize(prize);
    Save();
}

bool UserProfile::CanTake(const std::vector<PrizeData>& goods) {
    // The same count may be named twice, as gold and a pack's gold.
    std::map<std::pair<ItemType, Enums::LevelDrop>, std::int64_t> added;
    for (const PrizeData& prize : goods) {
        const auto [held, more] = HeldAndAdded(prize);
        std::int64_t& sum = added[{prize.Type, prize.Drop}];
        // A negative amount counts as zero, so a cost in the list cannot make room for a gain.
        sum += std::max<std::int64_t>(more, 0);
        // The sum is 64 bits wide, so it can pass the int limit and be compared. With 2147483600
        // gold held, one prize of 30 fits, but a second brings 2147483660 and is refused.
        if (held + sum > std::numeric_limits<int>::max()) return false;
    }
    return true;
}

int UserProfile::XP() {
    return state._xp;
}

// Stores first, then announces, so listeners and the level-up test see the new value. The two
// halves can also be called apart, to store now and announce later.
void UserProfile::SetXP(int value) {
    StoreXP(value);
    AnnounceXP();
}

void UserProfile::StoreXP(int value) {
    state._xp = value;
    Save();
}

void UserProfile::AnnounceXP() {
    ProfileSignals::XPChanged.Raise(XP());
    // Only tells that a level is due; the level itself is taken by LevelUpXP or
    // LevelUpXPInGameplay.
    if (IsLevelingUp()) ProfileSignals::LevelUpDue.Raise();
}

int UserProfile::XPLevel() {
    return state._xplevel;
}

void UserProfile::SetXPLevel(int value) {
    Store(state._xplevel, std::min(value, kMaxXPLevel));
}

int UserProfile::XpRequired() {
    return XpRequiredAt(XPLevel());
}

int UserProfile::XpRequiredAt(int level) {
    // With a base of 100 and an increment of 50, level 1 needs 100 and level 3 needs 200.
    return Sum(Tuning::XpRequirement, Tuning::XpReqIncremental * (std::int64_t{level} - 1));
}

bool UserProfile::IsLevelingUp() {
    // A level whose reward the purse cannot take stays owed, with its experience, until it can.
    return XP() >= XpRequired() && XPLevel() < kLastXPLevel && CanTake(LevelReward());
}

int UserProfile::LevelsDue() {
    // Taken as the level-ups would take them, each at its own level, and none past the last level.
    if (!IsLevelingUp()) return 0;
    std::int64_t xp = XP();
    int due = 0;
    // With those numbers, 260 experience at level 1 pays 100 and then 150, leaving 10, so 2 levels
    // are due. The purse was tested for the first level only; TakeLevels tests it for each.
    for (int level = XPLevel(); level < kLastXPLevel && xp >= XpRequiredAt(level); ++level, ++due)
        xp -= XpRequiredAt(level);
    return due;
}

void UserProfile::LevelUpXP(int levels) {
    if (TakeLevels(levels) == 0) return;
    // Signals go out once, after all levels are taken, so listeners see the final balances.
    // XPChanged is raised directly, which avoids the LevelUpDue that AnnounceXP could add.
    ProfileSignals::XPChanged.Raise(XP());
    ProfileSignals::EnergyChanged.Raise(Energy());
    ProfileSignals::GemsChanged.Raise(Gems());
    ProfileSignals::LeveledUp.Raise();
    Save();
}

// Takes the levels in the same way as LevelUpXP but raises no signals here, and saves only if at
// least one was taken.
void UserProfile::LevelUpXPInGameplay(int levels) {
    if (TakeLevels(levels) > 0) Save();
}
