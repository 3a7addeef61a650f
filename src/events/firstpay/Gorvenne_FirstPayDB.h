#pragma once

#include "events/tables/GiftStates.h"

/// The gift for the player's first purchase of any size.
class Gorvenne_FirstPayDB {
public:
    static constexpr std::string_view DataPath = "data/Store/FirstPayDB";
    static constexpr std::string_view FirstPayDataName = "FirstPayData";
    /// The one entry that the game uses.
    static constexpr int kGiftID = 1;

    static void Init();
    static const GiftTable& Table() { return table; }

    /// A `GiftState`, as text.
    static std::string getFirstPayLocal();
    static void setFirstPayLocal(int value);
    /// Makes the gift claimable once anything has been paid.
    static void CheckData();

    static int GetFirsyPayMoneyByID(int id) { return table.Entry(id).money; }
    static int GetFirstPayItemCountByIndex(int id) { return table.ItemCount(id); }
    static int GetFirstPayItemIDByIndex(int id, int rewardIndex) { return table.Item(id, rewardIndex).id; }
    static int GetSimpleFirsyPayItemInfromatinoByName(int id, int rewardIndex, Enums::GorvenneDBItemPro property) {
        return table.Item(id, rewardIndex).Property(property);
    }

private:
    static inline GiftTable table;
};
