/*
 * Creates the stalls, looks them up by enemy type, and handles their unlocking, star upgrades and
 * stored bubbles. Both unlocking and upgrading go through UpgradeStore, which pays the ingredients
 * only for a stall that is already open and then grants evos for the new star count. Lookups
 * return null for an unknown type, while StallOf throws for callers that cannot go on without a
 * stall.
 */
#include "app/StateManager.h"
#include "data/Core.h"
#include "data/Tuning.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

using namespace profile;
using Enums::EnemyType;

namespace {

constexpr int kLocked = -1;
constexpr int kGradesPerSpecies = 3;

StoreData& StallOf(EnemyType type) {
    const StorePtr stall = UserProfile::GetStoreData(type);
    if (!stall) throw std::out_of_range("there is no stall for " + ToString(type));
    return *stall;
}

} // namespace

std::vector<StorePtr> profile::CreateRestaurants() {
    std::vector<StorePtr> stalls;
    // Enemy types come in runs of three grades, and a stall stands for the first of each: values
    // 0, 3, 6 and so on, up to the bosses. Types without table data get no stall.
    for (int value = 0; value < Enums::BossIndexStart; value += kGradesPerSpecies) {
        const auto type = static_cast<EnemyType>(value);
        if (StoreDB::GetStoreDataRaw(type)) stalls.push_back(std::make_shared<StoreData>(type, kLocked, DateTime(), 0));
    }
    return stalls;
}

StorePtr UserProfile::GetStoreData(EnemyType type) {
    const auto found = std::ranges::find(state._stores, type, &StoreData::Type);
    return found != state._stores.end() ? *found : nullptr;
}

std::vector<StorePtr> UserProfile::GetAllStoreData() {
    return state._stores;
}

DateTime UserProfile::GetStartingTime(EnemyType type) {
    return StallOf(type).StartingTime();
}

int UserProfile::GetBubbles(EnemyType type) {
    const StorePtr stall = GetStoreData(type);
    return stall ? stall->EnemyBubbles() : 0;
}

void UserProfile::UnlockFirstStore() {
    // The checked access throws if the stalls have not been created yet.
    state._stores.at(0)->SetStars(1);
}

void UserProfile::UnlockStore(EnemyType type) {
    if (StateManager::DarkMode) return;
    // Raised here because UpgradeStore stays silent for a locked stall; it also reaches listeners
    // for the tutorial's stall, which returns just below.
    ProfileSignals::ShopUpgrade.Raise(type);
    // The tutorial opens the first stall.
    if (type == EnemyType::Blob) return;

    StoreData& stall = StallOf(type);
    if (stall.Stars() != kLocked) return Core::LogWarning(stall.Name() + " ALREADY UNLOCKED!");
    UpgradeStore(stall);
    SetupPossibleDrops();
}

void UserProfile::UpgradeStore(StoreData& store) {
    if (store.IsUnlocked()) {
        // Paid before the stars rise, since the requirements are those of the next star and would
        // change with it.
        ConsumeRecipeItems(store);
        ProfileSignals::ShopUpgrade.Raise(store.Type);
    }
    store.UpgradeStoreStars();
    // The amount equals the new star count, so reaching 3 stars grants 3 evos.
    AddEvo(store.EvoDrop(), store.Stars(), false);
    ProfileSignals::StoreStarsRaised.Raise(store.Stars());
    Save();
}

void UserProfile::ConsumeRecipeItems(const StoreData& store) {
    ConsumeRecipeItems(store.RecipeItemsRequirements(), true);
}

void UserProfile::AddEnemyBubbles(const EnemyCounts& bubbles, bool doubleUp) {
    // A 64-bit factor makes the product below 64-bit too, so a large count cannot overflow before
    // Sum receives it.
    const std::int64_t factor = doubleUp ? Tuning::DarkModeEnergyMultiplier : 1;
    for (const auto& [type, count] : bubbles) {
        if (const StorePtr stall = GetStoreData(type))
            stall->SetEnemyBubbles(Sum(stall->EnemyBubbles(), factor * count));
        else
            Core::LogWarning("STORE NOT FOUND: " + ToString(type));
    }
    Save();
}
