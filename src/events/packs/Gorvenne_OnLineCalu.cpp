#include "events/packs/Gorvenne_OnLineCalu.h"

#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"

void Gorvenne_OnLineCalu::Update() {
    Gorvenne_NewUserRewardDB::SaveNewUserCDData();
    Gorvenne_DailyTimePayDB::SaveDailyTimeCDData();
}
