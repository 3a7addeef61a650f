/*
 * Loads the tiers before merging their states, since the merge walks the table, and opens only
 * locked tiers, so a claimed one stays claimed.
 */
#include "events/totalpay/Gorvenne_TotalPayDB.h"

#include "profile/UserProfile.h"

void Gorvenne_TotalPayDB::Init() {
    table.Load(DataPath);
    saveTotalPayReWard();
}

void Gorvenne_TotalPayDB::CheckData() {
    for (const GiftEntry& tier : table.Entries())
        if (states.Get(tier.id) == GiftState::kLocked && UserProfile::TotalPay() >= tier.money)
            states.Set(tier.id, GiftState::kClaimable);
}
