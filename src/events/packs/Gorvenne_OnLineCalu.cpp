/*
 * Drives the day checks of both packs every frame and reports to `Gorvenne_OnLineDB` every 30
 * seconds, on pause, on resume and on quitting. The flag it passes is true when the span just
 * ended was spent in the background.
 */
#include "events/packs/Gorvenne_OnLineCalu.h"

#include "events/online/Gorvenne_OnLineDB.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"

void Gorvenne_OnLineCalu::Update() {
    Gorvenne_NewUserRewardDB::SaveNewUserCDData();
    Gorvenne_DailyTimePayDB::SaveDailyTimeCDData();
}

void Gorvenne_OnLineCalu::OnApplicationPause(bool paused) {
    inBackground = paused;
    Gorvenne_OnLineDB::SaveOnLineData(!paused);
}

void Gorvenne_OnLineCalu::OnApplicationQuit() {
    Gorvenne_OnLineDB::SaveOnLineData(inBackground);
}

Sequence Gorvenne_OnLineCalu::CountOnLineTime() {
    constexpr float kSecondsBetweenCounts = 30;
    while (true) {
        co_await Seconds(kSecondsBetweenCounts);
        Gorvenne_OnLineDB::SaveOnLineData(false);
    }
}
