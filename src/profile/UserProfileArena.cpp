/*
 * Runs the arena's season, with its keys, floors, coins, bonuses and clock, on the shared profile
 * state. Nothing ticks: running, ending and cooling down are worked out on request from one stored
 * start time, and keys are topped up when CheckForArenaKeys is called. The current floor is a
 * cached pointer derived from the level progress, so a write to that progress must be followed by
 * UpdateCurrentFloor. Passing the last floor moves the clock into the cooldown, and a new season
 * resets keys, deck, floor and shop together.
 */
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/HeroDB.h"
#include "profile/ProfileState.h"

using namespace profile;
using Enums::HeroClass;

namespace {

constexpr int kEndingHours = 2;

std::int64_t KeyPeriod() {
    return Hours(Tuning::ArenaKeyDuration);
}

/// Nomads are rare, so a season favours them only if the player can field some.
HeroClass DrawBonusClass() {
    constexpr float kLoneNomadMissChance = 0.6f;
    const auto nomads = std::ranges::count_if(HeroDB::GetAllData(), [](const HeroPtr& hero) {
        return hero->IsUnlocked() && hero->Class == HeroClass::Nomad;
    });
    const bool withNomad = nomads > 1 || (nomads == 1 && Random::Value() > kLoneNomadMissChance);
    // The order of the enum matters: the upper bound is Nomad when nomads are left out and None
    // when they are let in.
    return static_cast<HeroClass>(Random::Range(0, ToInt(withNomad ? HeroClass::None : HeroClass::Nomad)));
}

} // namespace

void profile::UpdateCurrentFloor() {
    const LevelList& floors = ArenaDB::GetCurrentArena();
    const int floor = state._arenaLevelProgress;
    // Progress equal to the number of floors means finished: with 10 floors, 9 gives the last one
    // and 10 gives null.
    ArenaDB::CurrentFloorData = floor < std::ssize(floors) ? floors[floor] : nullptr;
}

bool UserProfile::IsArenaPossible() {
    return XPLevel() >= Tuning::ArenaXpLevelRequirement && HeroDB::GetHeroesUnlockedCount(false) >= kDeckSize;
}

int UserProfile::ArenaKeys() {
    return state._arenaKeys;
}

void UserProfile::SetArenaKeys(int value) {
    value = std::clamp(value, 0, Tuning::ArenaKeysCap);
    // The timer restarts only when the keys fall from the cap; further spending leaves it running.
    // The old count must be read before the store below.
    if (ArenaKeys() >= Tuning::ArenaKeysCap && value < Tuning::ArenaKeysCap) ResetArenaKeyTimer(false);
    Store(state._arenaKeys, value);
}

void UserProfile::ResetArenaKeyTimer(bool autosave) {
    state._arenaKeyTime = Clock::UtcNow();
    SaveIf(autosave);
}

void UserProfile::CheckForArenaKeys() {
    const std::int64_t waited = ElapsedSince(state._arenaKeyTime);
    // At least 1, because the waiting time is divided by it.
    const std::int64_t period = std::max<std::int64_t>(1, KeyPeriod());
    if (ArenaKeys() >= Tuning::ArenaKeysCap || waited < period) return;

    const std::int64_t earned = std::min(waited / period, std::int64_t{Tuning::ArenaKeysCap} - ArenaKeys());
    SetArenaKeys(Sum(ArenaKeys(), earned));
    Core::Log(fmt::format("Adding {} new keys!", earned));
    // The unused part of the wait stays on the clock. With a period of 3600 s and 9000 s waited, 2
    // keys are added and 1800 s count towards the next. At the cap nothing is carried, as the
    // timer restarts when the count next falls.
    if (ArenaKeys() < Tuning::ArenaKeysCap)
        Store(state._arenaKeyTime, Clock::UtcNow().AddSeconds(-static_cast<double>(waited % period)));
}

int UserProfile::NextArenaKeyTimerSecs() {
    return SecondsLeft(state._arenaKeyTime, KeyPeriod());
}

int UserProfile::ArenaTotalKeysTimerSecs() {
    const int cost = ArenaDB::CurrentFloorData ? ArenaDB::CurrentFloorData->EnergyCost : 0;
    // The timer itself covers the key under way. With a cost of 5 and 2 keys held, 2 full periods
    // are added to the time left for the third key.
    const int keysAfterTheNext = cost - std::max(0, Sum(ArenaKeys(), 1));
    return Sum(NextArenaKeyTimerSecs(), keysAfterTheNext * KeyPeriod());
}

bool UserProfile::IsArenaAffordable() {
    return ArenaDB::CurrentFloorData && ArenaKeys() >= ArenaDB::CurrentFloorData->EnergyCost;
}

int UserProfile::ArenaCoins() {
    return state._arenaCoins;
}

void UserProfile::SetArenaCoins(int value) {
    Store(state._arenaCoins, std::max(0, value));
}

int UserProfile::ArenaProgress() {
    return state._arenaProgress;
}

int UserProfile::ArenaLevelProgress() {
    return state._arenaLevelProgress;
}

void UserProfile::SetArenaLevelProgress(int value) {
    Store(state._arenaLevelProgress, std::max(0, value));
    UpdateCurrentFloor();
}

Enums::TileType UserProfile::ArenaBonusColor() {
    return state._arenaBonusColor;
}

void UserProfile::SetArenaBonusColor(Enums::TileType value) {
    Store(state._arenaBonusColor, value);
}

HeroClass UserProfile::ArenaBonusClass() {
    return state._arenaBonusClass;
}

void UserProfile::SetArenaBonusClass(HeroClass value) {
    Store(state._arenaBonusClass, value);
}

DateTime UserProfile::ArenaStartTime() {
    return state._arenaStartTime;
}

void UserProfile::ResetArenaStartTime() {
    state._arenaStartTime = Clock::UtcNow();
}

int UserProfile::ArenaRemainingSecs() {
    return SecondsLeft(state._arenaStartTime, Hours(Tuning::ArenaDurationInHours));
}

int UserProfile::ArenaCoolDownRemainingSecs() {
    return SecondsLeft(state._arenaStartTime,
                       Hours(Tuning::ArenaDurationInHours) + Hours(Tuning::ArenaCooldownInHours));
}

// With 48 hours of play and 24 of cooldown, hour 50 has -2 hours of play and 22 of cooldown left,
// so this is true.
bool UserProfile::IsArenaCoolingDown() {
    return ArenaRemainingSecs() <= 0 && ArenaCoolDownRemainingSecs() > 0;
}

bool UserProfile::IsArenaEnding() {
    return ArenaRemainingSecs() > 0 && ArenaRemainingSecs() < Hours(kEndingHours);
}

void UserProfile::StartArenaCoolDown(bool autosave) {
    // Backdating the start by the whole duration uses up the playing time at once and leaves the
    // full cooldown ahead.
    state._arenaStartTime = Clock::UtcNow().AddSeconds(-static_cast<double>(Hours(Tuning::ArenaDurationInHours)));
    SaveIf(autosave);
}

void UserProfile::CreateNewArena(bool autosave) {
    state._arenaBonusColor = static_cast<Enums::TileType>(Random::Range(0, ToInt(Enums::TileType::Pink)));
    state._arenaBonusClass = DrawBonusClass();
    state._arenaKeys = Tuning::ArenaKeysCap;
    state._arenadeck.clear();
    state._unknownEntries.erase("arenadeck");
    state._arenaLevelProgress = 0;
    ResetArenaStartTime();
    UpdateCurrentFloor();
    // Comes last because it carries the autosave flag, so its save covers the fields set above.
    ResetArenaShopItems(autosave);
}

void UserProfile::AdvanceArenaLevel(bool autosave) {
    const auto floors = std::ssize(ArenaDB::GetCurrentArena());
    if (floors == 0) return Core::LogWarning("ARENA IS EMPTY -> ArenaDB.GetCurrentArena()");
    Add(state._arenaLevelProgress, 1);
    UpdateCurrentFloor();
    // Passes false because the line below does the saving for both.
    if (state._arenaLevelProgress >= floors) StartArenaCoolDown(false);
    SaveIf(autosave);
}

void UserProfile::SaveArenaResults(bool beat, int prize) {
    Add(state._arenaCoins, prize);
    if (beat) Add(state._arenaProgress, 1);
    SetArenaLevelProgress(0);
    // While the season or its cooldown still runs, a finished run only goes back to the first
    // floor.
    if (ArenaCoolDownRemainingSecs() < 0) CreateNewArena(true);
}

void UserProfile::_DEBUG_advanceArena(bool autosave) {
    if (!Application::IsEditor) return;
    Add(state._arenaProgress, 1);
    UpdateCurrentFloor();
    SaveIf(autosave);
}

void UserProfile::_DEBUG_reset_arena() {
    if (!Application::IsEditor) return;
    state._arenaCoins = 0;
    state._arenaProgress = 0;
    SetArenaLevelProgress(0);
}
