/*
 * Keeps a count of check-ins and the time of the last one, both stored as text, and derives the
 * state of each day from them. OnInit loads the two values and InitCheckInState compares them with
 * the current day, which must happen before Checkin, as that records todayTimeStemp. Checkin
 * stores the new values before it triggers its event, so listeners find them in place.
 */
#include "sdk/framework/rewards/OsvarinSDK_CheckData.h"

#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/OsvarinSDK_StorageMgr.h"
#include "sdk/framework/tools/OsvarinSDK_TimeTool.h"

namespace {

void Store(const std::string& key, std::int64_t value) {
    OsvarinSDK_StorageMgr::GetInstance()->SetString(key, std::to_string(value), true);
}

} // namespace

void OsvarinSDK_CheckData::OnInit() {
    const auto storage = OsvarinSDK_StorageMgr::GetInstance();
    checkDataTimeStemp =
        OsvarinSDK_TimeTool::ParseTimeStamp(storage->GetString(checkDataTimeStempSaveKEY, "-1", true)).value_or(kNever);
    checkCount = std::max(0, ParseInt(storage->GetString(checkCountSaveKey, "0", true)).value_or(0));
    InitCheckInState(OsvarinSDK_TimeTool::GetTimeStamp(true));
}

void OsvarinSDK_CheckData::InitCheckInState(std::int64_t curTimeStemp) {
    todayTimeStemp = curTimeStemp;
    // kNever reads as a moment just before 1970, so it matches no present day.
    isCheckToday = OsvarinSDK_TimeTool::IsSameDay(curTimeStemp, checkDataTimeStemp);
    // A full cycle starts again only on another day, so the seventh check-in stays on view for the
    // rest of its own.
    if (!isCheckToday && checkCount >= kDays) return ResetData();
    FillSlots();
}

void OsvarinSDK_CheckData::ResetData() {
    isCheckToday = false;
    checkCount = 0;
    FillSlots();
    Store(checkCountSaveKey, checkCount);
}

bool OsvarinSDK_CheckData::Checkin() {
    if (isCheckToday) return false;
    isCheckToday = true;
    checkDataTimeStemp = todayTimeStemp;
    ++checkCount;
    FillSlots();
    Store(checkCountSaveKey, checkCount);
    Store(checkDataTimeStempSaveKEY, checkDataTimeStemp);
    OsvarinSDK_EventCenter::GetInstance()->EventTrigger(ON_CHECK_IN);
    return true;
}

void OsvarinSDK_CheckData::FillSlots() {
    using enum OsvarinSDK_CHECK_IN_STATE;
    checkStatue.clear();
    // With two check-ins and none today, days 1 and 2 are CHECKED, day 3 is CHECKING and the rest
    // are UN_CHECK. After today's, day 3 is CHECKED and no day is CHECKING.
    for (int day = 1; day <= kDays; ++day)
        checkStatue.push_back(day <= checkCount ? CHECKED : day == GetTodayNum() ? CHECKING : UN_CHECK);
}
