#pragma once

#include "events/tables/DailyRest.h"
#include "events/tables/GiftStates.h"

/// The ladder of packs for new players: sold in order, each once, and at most one a day.
class Gorvenne_NewUserRewardDB {
public:
    static constexpr std::string_view DataPath = "data/Store/NewUserRewardDB";
    static constexpr std::string_view NewUserReWardDataName = "NewUserReWardData";
    static constexpr std::string_view NewUserReWardCDName = "NewUserReWardCDData";
    static constexpr std::string_view NewUserReWardCDTimeName = "NewUserReWardCDTimeData";

    static void Init();
    static const GiftTable& Table() { return table; }
    static void saveNewUserReWard();
    /// The next `Init` starts afresh.
    static void clearNewUserRewardDB();

    /// The first pack that is not bought; -1 once all are.
    static int GetNowGiftID();
    static int GetSimpleStateNewUserReward(int id) { return states.Get(id); }
    static void SetNewUserReWard(int id, int state) { states.Set(id, state); }
    static int GetStateAllNewUserReward() { return states.RollUp(); }

    /// False while the offer rests until tomorrow.
    static bool GetNewUserRewardCDData() { return rest.IsOpen(); }
    static void SetNewUserRewardCDData(int value) { rest.SetFlag(value); }
    static void SetNewUserRewardCDTimeData() { rest.StampPurchase(); }
    /// The day check.
    static void SaveNewUserCDData() { rest.EndIfDayTurned(); }

    static int GetNewUserRewardOrdMoneyByID(int id) { return table.Entry(id).ordmoney; }
    static int GetNewUserRewardMoneyByID(int id) { return table.Entry(id).money; }
    static int GetNewUserReWardCountByID() { return table.Count(); }
    static int GetNewUserItemCountByIndex(int id) { return table.ItemCount(id); }
    static int GetNewUserItemIDByIndex(int id, int rewardIndex) { return table.Item(id, rewardIndex).id; }
    static int GetSimpleNewUserItemInfromatinoByName(int id, int rewardIndex, Enums::GorvenneDBItemPro property) {
        return table.Item(id, rewardIndex).Property(property);
    }

private:
    static inline GiftTable table;
    static constexpr GiftStates states{NewUserReWardDataName, table};
    static constexpr DailyRest rest{NewUserReWardCDName, NewUserReWardCDTimeName};
};
