#include "events/packs/Gorvenne_NewUserRewardDB.h"

void Gorvenne_NewUserRewardDB::Init() {
    table.Load(DataPath);
    saveNewUserReWard();
}

void Gorvenne_NewUserRewardDB::saveNewUserReWard() {
    if (rest.IsOpen()) rest.SetFlag(1);
    states.Merge();
}

void Gorvenne_NewUserRewardDB::clearNewUserRewardDB() {
    states.Clear();
    rest.Clear();
}

int Gorvenne_NewUserRewardDB::GetNowGiftID() {
    for (int id = 1, count = std::min(states.StoredCount(), table.Count()); id <= count; ++id)
        if (states.Get(id) == GiftState::kLocked) return id;
    return -1;
}
