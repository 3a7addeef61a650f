/*
 * Loads the ladder, lines up its stored states with the table and finds the pack on offer.
 */
#include "events/packs/Gorvenne_NewUserRewardDB.h"

void Gorvenne_NewUserRewardDB::Init() {
    table.Load(DataPath);
    saveNewUserReWard();
}

void Gorvenne_NewUserRewardDB::saveNewUserReWard() {
    rest.IsOpen(); // Writes the flag on a first start.
    states.Merge();
}

void Gorvenne_NewUserRewardDB::clearNewUserRewardDB() {
    states.Clear();
    rest.Clear();
}

int Gorvenne_NewUserRewardDB::GetNowGiftID() {
    // The smaller count keeps to packs that have both a stored state and a table entry.
    for (int id = 1, count = std::min(states.StoredCount(), table.Count()); id <= count; ++id)
        if (states.Get(id) == GiftState::kLocked) return id;
    return -1;
}
