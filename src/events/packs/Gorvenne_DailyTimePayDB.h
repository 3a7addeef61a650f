/*
 * Gives static access to the daily pack: the table of its goods and the stored marks of its
 * purchase. A purchase sets the bought mark, puts the rest flag to 0 and stamps the time.
 * `SaveDailyTimeCDData` later looks for a turned day and lifts the mark again.
 */
#pragma once

#include "events/tables/DailyRest.h"
#include "events/tables/GiftStates.h"

/// The pack that can be bought once on each local date.
class Gorvenne_DailyTimePayDB {
public:
    static constexpr std::string_view DataPath = "data/Store/DailyTimePayDB";
    static constexpr std::string_view DailyTimePayDataName = "DailyTimePayData";
    static constexpr std::string_view DailyTimePayReWardCDName = "DailyTimePayReWardCDData";
    static constexpr std::string_view DailyTimePayReWardCDTimeName = "DailyTimePayReWardCDTimeData";

    // Loads the table only. The stored marks are left as they are, so a purchase made earlier
    // today outlasts a restart.
    static void Init() { table.Load(DataPath); }
    static const GiftTable& Table() { return table; }
    static void clearDailyTimePayDB();

    /// `GiftState::kDone` when it was bought today, else 0.
    static int GetDailyTimePayLocal();
    static void SetDailTimePayLocal(int value);

    static bool GetDailyTimeRewardCDData() { return rest.IsOpen(); }
    // A purchase passes 0 here and stamps the time right after; the two belong together.
    static void SetDailyTimeRewardCDData(int value) { rest.SetFlag(value); }
    static void SetDailyTimeRewardCDTimeData() { rest.StampPurchase(); }
    /// The day check, which also brings back the badge in the lobby.
    static void SaveDailyTimeCDData();

    static int GetDailyTimePayOrdMoneyByID(int id) { return table.Entry(id).ordmoney; }
    static int GetDailyTimePayMoneyByID(int id) { return table.Entry(id).money; }
    static int GetDailyTimeItemCountByIndex(int id) { return table.ItemCount(id); }
    static int GetDailyTimeItemIDByIndex(int id, int rewardIndex) { return table.Item(id, rewardIndex).id; }
    static int GetSimpleDailyTimeItemInfromatinoByName(int id, int rewardIndex, Enums::GorvenneDBItemPro property) {
        return table.Item(id, rewardIndex).Property(property);
    }

private:
    static inline GiftTable table;
    static constexpr DailyRest rest{DailyTimePayReWardCDName, DailyTimePayReWardCDTimeName};
};
