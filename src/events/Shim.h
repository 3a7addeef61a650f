#pragma once
// UNBUILT (pay): stands in for the other four gift tables until they land; then include theirs and delete this.
#include "events/tables/GiftStates.h"
struct Shim {
    static const GiftTable& Table() {
        static GiftTable t;
        return t;
    }
    static int GetSimpleStatePassPayStage(int) { return 0; }
    static void CheckData() {}
    static std::string getFirstPayLocal() { return "1"; }
    static int GetStateAllTotalPayReward() { return 0; }
    static int GetStateAllPassPayRewardState() { return 0; }
    static void SetSimpleStatePassPayStage(int, int) {}
    static void CheckStageData(int) {}
};
using Gorvenne_FirstPayDB = Shim;
using Gorvenne_TotalPayDB = Shim;
using Gorvenne_OnLineDB = Shim;
using Gorvenne_PassPayDB = Shim;
