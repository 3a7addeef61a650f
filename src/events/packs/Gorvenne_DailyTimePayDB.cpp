/*
 * Stores whether the daily pack was bought today and wipes that mark when the day turns.
 */
#include "events/packs/Gorvenne_DailyTimePayDB.h"

#include "events/Gorvenne_StoreGridWidget.h"
#include "profile/UserProfile.h"

void Gorvenne_DailyTimePayDB::clearDailyTimePayDB() {
    SetDailTimePayLocal(0);
    rest.Clear();
}

int Gorvenne_DailyTimePayDB::GetDailyTimePayLocal() {
    // Nothing stored yet is written out as 0 first; text that does not parse reads as 0 too.
    if (UserProfile::getOtherLocalStorage(DailyTimePayDataName).empty()) SetDailTimePayLocal(0);
    return ParseInt(UserProfile::getOtherLocalStorage(DailyTimePayDataName)).value_or(0);
}

void Gorvenne_DailyTimePayDB::SetDailTimePayLocal(int value) {
    UserProfile::setOtherLocalStorage(DailyTimePayDataName, std::to_string(value));
}

void Gorvenne_DailyTimePayDB::SaveDailyTimeCDData() {
    // `PackPopup` sales stay marked until this reports a turned day.
    if (!rest.EndIfDayTurned()) return;
    SetDailTimePayLocal(0);
    Gorvenne_StoreGridWidget::UpdateCheckButton();
}
