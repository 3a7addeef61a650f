#pragma once

#include "events/tables/GiftStates.h"

/// The tiers of gifts for all that the player has paid. Each is reached, and claimed, by itself.
class Gorvenne_TotalPayDB {
public:
    static constexpr std::string_view DataPath = "data/Store/TotalPayDB";
    static constexpr std::string_view TotalPayReWardDataName = "TotalPayReWardData";

    static void Init();
    static const GiftTable& Table() { return table; }
    static void saveTotalPayReWard() { states.Merge(); }
    /// The next `Init` starts afresh.
    static void clearOnLineDB() { states.Clear(); }

    /// Makes every tier that the total paid has reached claimable.
    static void CheckData();
    static int GetSimpleStateTotalPayReward(int id) { return states.Get(id); }
    static void SetTotalPayReWard(int id, int state) { states.Set(id, state); }
    static int GetStateAllTotalPayReward() { return states.RollUp(); }

    /// The tier's threshold.
    static int GetTotalPayReWardByID(int id) { return table.Entry(id).money; }
    static int GetTotalPayReWardCountByID() { return table.Count(); }
    static int GetTotalPayItemCountByIndex(int id) { return table.ItemCount(id); }
    static int GetTotalPayItemIDByIndex(int id, int rewardIndex) { return table.Item(id, rewardIndex).id; }
    static int GetSimpleTotalPayItemInfromatinoByName(int id, int rewardIndex, Enums::GorvenneDBItemPro property) {
        return table.Item(id, rewardIndex).Property(property);
    }

private:
    static inline GiftTable table;
    static constexpr GiftStates states{TotalPayReWardDataName, table};
};
