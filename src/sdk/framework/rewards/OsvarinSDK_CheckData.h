#pragma once

#include "engine/Engine.h"

NAMED_ENUM(OsvarinSDK_CHECK_IN_STATE, CHECKED, CHECKING, UN_CHECK)

/// A seven-day check-in cycle: one check-in a calendar day, and missed days cost nothing. "Today" is the day on which
/// the record was loaded.
class OsvarinSDK_CheckData {
public:
    static inline const std::string ON_CHECK_IN = "ON_CHECK_IN";
    static inline const std::string checkDataTimeStempSaveKEY = "checkinData_checkDateSign";
    static inline const std::string checkCountSaveKey = "checkinData_checkCount";

    /// The seven days, the first first.
    static inline std::vector<OsvarinSDK_CHECK_IN_STATE> checkStatue;

    /// A damaged value counts as none.
    static void OnInit();
    static void InitCheckInState(std::int64_t curTimeStemp);
    /// Starts a new cycle.
    static void ResetData();

    /// From 1.
    static int GetTodayNum() { return isCheckToday ? checkCount : checkCount + 1; }
    static bool getTodayCheckIn() { return isCheckToday; }
    /// False if today's is already done.
    static bool Checkin();

private:
    static constexpr int kDays = 7;
    static constexpr std::int64_t kNever = -1;

    static void FillSlots();

    static inline int checkCount = 0;
    static inline std::int64_t checkDataTimeStemp = kNever;
    static inline std::int64_t todayTimeStemp = kNever;
    static inline bool isCheckToday = false;
};
