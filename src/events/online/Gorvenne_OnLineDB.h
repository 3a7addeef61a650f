#pragma once

#include "events/tables/GiftStates.h"

/// The ladder of gifts for time spent in the game, and the count of that time.
class Gorvenne_OnLineDB {
public:
    static constexpr std::string_view DataPath = "data/Store/OnLineDB";
    /// When the time was last counted, in Unix milliseconds.
    static constexpr std::string_view nowTimeOnLine = "nowTimeOnline";
    /// The milliseconds counted so far.
    static constexpr std::string_view pivarimeOnLine = "pivarimeOnline";
    static constexpr std::string_view onLineReWardDataName = "onLineReWardData";

    static void Init();
    static const GiftTable& Table() { return table; }
    static void saveOnLineReWard() { states.Merge(); }
    /// The next `Init` starts afresh.
    static void clearOnLineDB();

    /// Adds the time since the last call, unless the player is only now coming in (`bEnter`).
    static void SaveOnLineData(bool bEnter);
    static std::int64_t GetNowPivarimOnLineTime();
    /// 0 or less once the tier is reached.
    static std::int64_t MillisecondsUntil(int id);
    /// Makes the lowest tier that is reached and still waiting claimable.
    static void CheckData();

    static int GetSimpleStateOnLineReward(int id) { return states.Get(id); }
    static void setOnLineReWard(int id, int state) { states.Set(id, state); }
    static int GetStateAllOnLineReward() { return states.RollUp(); }

    static int GetOnLineReWardCountByID() { return table.Count(); }
    static int GetOnLineDurationByID(int id) { return table.Entry(id).duration; }
    static int GetOnLineItemCountByIndex(int id) { return table.ItemCount(id); }
    static int GetOnLineItemIDByIndex(int id, int rewardIndex) { return table.Item(id, rewardIndex).id; }
    static int GetSimpleOnLineItemInfromatinoByName(int id, int rewardIndex, Enums::GorvenneDBItemPro property) {
        return table.Item(id, rewardIndex).Property(property);
    }

    /// Milliseconds as "25:01:01".
    static std::string FormatTimeHMS(std::int64_t dateDiff);
    static std::string formatNumber(std::int64_t n);

private:
    static inline GiftTable table;
    static constexpr GiftStates states{onLineReWardDataName, table};
};
