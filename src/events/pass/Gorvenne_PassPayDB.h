#pragma once

#include "events/tables/GiftStates.h"

/// The stage passes: for each stage of the map a ladder of entries, which winning its levels unlocks. An entry has a
/// free reward, and one for the owner of that stage's pass. Stages and entries count from 1.
class Gorvenne_PassPayDB {
public:
    /// `free` or `pay`.
    using Track = Enums::GorvenneDBPassPayGiftType;

    static constexpr std::string_view DataPath = "data/Store/PassPayDB";
    /// For each stage, the JSON text of its entries' records: {"1": "[{\"id\":\"1\",\"free\":\"2\"}]"}.
    static constexpr std::string_view PassPayReWardDataName = "PassPayrReWardData";
    static constexpr std::string_view PassPayStageDataName = "PassPayStageData";

    static void Init();
    static const GiftTable& Table() { return table; }
    /// Brings the stored records in line with the table's entries.
    static void savePassPayReWard();
    static void savePassPayStage() { bought.Merge(); }
    /// The next `Init` starts afresh.
    static void clearPassPayRewardDB();

    /// Unlocks what the levels won in the current mode have earned, up to the first stage that is not open.
    static void CheckData();
    /// The same for one stage. False if it is not open.
    static bool CheckStageData(int stageID);

    /// A `GiftState`, or -1 without a stored record.
    static int GetPassPayStageLevelItemRewardState(int stageID, int levelID, Track itemType);
    static void SetPassPayStageLevelItemReWardState(int stageID, int levelID, Track itemType, int value);
    /// 1 once the stage's pass is bought.
    static int GetSimpleStatePassPayStage(int stageID) { return bought.Get(stageID); }
    static void SetSimpleStatePassPayStage(int stageID, int valueState) { bought.Set(stageID, valueState); }
    static bool IsBought(int stageID) { return GetSimpleStatePassPayStage(stageID) == 1; }

    /// The first entry whose free reward is locked. With none: -1 if the last was claimed, else -2.
    static int GetUtilLockLevelID(int stageID);
    /// Claimable if any reward is; else locked if any is; else done.
    static int GetStageStatePassPayRewardState(int stageID);
    static int GetStateAllPassPayRewardState();

    static int GetPassPayReWardCountByID() { return table.Count(); }
    static int GetPassPayRewardMoneyByID(int stageID) { return table.Entry(stageID).money; }
    static std::string GetPassPayStageName(int stageID) { return table.Entry(stageID).stageName; }
    static int GetPassPayLevelItemReWardCountByID(int stageID);
    /// How many of the stage's levels must be won.
    static int GetPassPayLevelItemLevelNum(int stageID, int levelID);
    static int GetPassPayItemCountByIndex(int stageID, int levelID, Track itemType);
    static GiftItem Item(int stageID, int levelID, Track itemType, int rewardIndex);
    static int GetSimplePassPayItemInfromatinoByName(int stageID, int levelID, Track itemType, int rewardIndex,
                                                     Enums::GorvenneDBItemPro property);

private:
    static inline GiftTable table;
    static constexpr GiftStates bought{PassPayStageDataName, table};
};
