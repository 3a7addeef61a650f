/*
 * Checks the town's rules on profile data, without opening the lobby. The helpers give the stalls
 * chosen stars or restart with won regions whose unlocks are missing, and the tests then ask the
 * rules which stalls show, where the view starts, what a repair opens, how a sale runs as the
 * clock moves, and which pictures a stall needs.
 */
#include "town/TownRules.h"

#include "data/tables/LevelDB.h"
#include "engine/render/Atlases.h"
#include "profile/ProfileFixture.h"
#include "town/StallQueue.h"

using Enums::StageType;

namespace {

class TownRulesTest : public ProfileFixture {
protected:
    /// The first stalls get these stars, and the rest are locked.
    static std::vector<StorePtr> TownWith(const std::vector<int>& stars) {
        const std::vector<StorePtr> all = UserProfile::GetAllStoreData();
        // -1 stands for locked and 0 for open but not yet won, so {1, 4, 0} opens three stalls and
        // locks the rest.
        for (size_t i = 0; i < all.size(); ++i) all[i]->SetStars(i < stars.size() ? stars[i] : -1);
        return all;
    }

    /// As if the game had been closed before the results could unlock anything.
    static void WinRegionsWithoutUnlocks(int regions) {
        std::string records;
        for (int stage = 0; stage < regions; ++stage) {
            if (stage > 0) records += "/";
            // One record per level, with "/" between regions: two regions of two levels give
            // ",3,True_,3,True_/,3,True_,3,True_". The count comes from the level tables, so the
            // records fit them.
            for (size_t i = 0; i < LevelDB::GetStage(static_cast<StageType>(stage)).size(); ++i) records += ",3,True_";
        }
        RestartWith({{"subLevels", records}});
    }
};

TEST_F(TownRulesTest, ShowsOneStallBeyondTheWonOnesAndStartsInTheNewestRegion) {
    struct Case {
        std::vector<int> stars;
        int shown;
        int start;
    };
    // Shown is the number of open stalls plus one locked one, up to all 30: four open give 5. The
    // start is the stall still to be won, if there is one, as with 3 in the third case; otherwise
    // it is the first of the newest open region, so five won stalls start at 0 and six at 5.
    const Case cases[] = {{{}, 1, 0},
                          {{1}, 2, 0},
                          {{1, 1, 1, 0}, 5, 3},
                          {std::vector(5, 1), 6, 0},
                          {std::vector(6, 1), 7, 5},
                          {std::vector(30, 1), 30, 25}};
    for (const Case& each : cases) {
        const std::vector<StorePtr> visible = TownRules::VisibleStalls(TownWith(each.stars));
        EXPECT_EQ(std::ssize(visible), each.shown);
        EXPECT_EQ(TownRules::StartingStall(visible), each.start) << each.shown;
    }
}

TEST_F(TownRulesTest, RepairOpensTheStallsBehindBeatenBossesButOnlyTheLastRegion) {
    WinRegionsWithoutUnlocks(4);
    std::vector<StorePtr> stalls = TownWith({1, 4, 0});
    // The result is false although stall 20 goes from locked to one star. Stall 2 keeps its 0
    // because its region is not the last one won.
    EXPECT_FALSE(TownRules::RepairMissedUnlocks());
    EXPECT_EQ(stalls[1]->Stars(), 4);
    EXPECT_EQ(stalls[2]->Stars(), 0);
    EXPECT_EQ(stalls[20]->Stars(), 1);
    EXPECT_EQ(stalls[21]->Stars(), -1);

    WinRegionsWithoutUnlocks(5);
    // The stalls are fetched again, since the restart comes between.
    stalls = TownWith({1});
    EXPECT_TRUE(TownRules::RepairMissedUnlocks());
    EXPECT_THAT(UserProfile::UnlockedStages(), testing::Contains(StageType::Desert));
    EXPECT_EQ(stalls[24]->Stars(), 1);
    EXPECT_EQ(stalls[25]->Stars(), 0);
    // A second repair finds nothing left to do.
    EXPECT_FALSE(TownRules::RepairMissedUnlocks());
}

TEST_F(TownRulesTest, ASaleSurvivesAnyClock) {
    const StorePtr stall = TownWith({1}).front();
    EXPECT_LE(TownRules::RemainingTime(*stall), 0);

    stall->OpenStore(true);
    EXPECT_EQ(TownRules::SpeedUpCost(*stall), Tuning::GetSpeedUpCost(stall->GetPayout()));
    // With one second left the price has come down from the full cost to 5.
    Clock::Advance(stall->GetDuration() - 1);
    EXPECT_EQ(TownRules::RemainingTime(*stall), 1);
    EXPECT_EQ(TownRules::SpeedUpCost(*stall), 5);
    Clock::Advance(1e6);
    EXPECT_EQ(TownRules::SaleProgress(*stall), 1);
    // This puts the clock far before the moment the sale began. Progress has to stay between 0 and
    // 1 on both sides.
    Clock::Advance(-2e6);
    EXPECT_EQ(TownRules::SaleProgress(*stall), 0);
}

TEST_F(TownRulesTest, EveryStallHasItsPicturesAtEveryLevel) {
    // The names are looked up in the baked atlases, so these must be loaded before the first
    // check.
    Atlases::Load(BakedDir());
    const auto expectSprite = [](const std::string& name) { EXPECT_TRUE(Atlases::Find(name, "Town")) << name; };

    for (const StorePtr& stall : UserProfile::GetAllStoreData()) {
        const std::string id = TownRules::SpriteId(*stall);
        for (const char* form : {"", "_locked", "_mini", "_00_ingredients", "_03_ingredients"})
            expectSprite("store_" + id + form);
        expectSprite("worker_" + id + "_00");
        expectSprite(TownRules::BubbleSprite(*stall));
        for (const char* layer : {"sky", "hills", "trees", "bush", "meadow"})
            expectSprite(TownRules::RegionSprite(*stall, layer) + "_off");

        // Runs from locked to the highest star count, both included, because the names asked for
        // below are worked out from the stall's current stars.
        for (int stars = -1; stars <= StoreDB::maxStars; ++stars) {
            stall->SetStars(stars);
            for (const std::string& name : {TownRules::PathSprite(*stall), TownRules::SidePropSprite(*stall),
                                            TownRules::HouseSprite(*stall), TownRules::HouseSprite(*stall) + "_off"})
                expectSprite(name);
        }
    }
    for (int look = 0; look < StallQueue::kLooks; ++look)
        for (const char* action : {"idle", "walk", "back"})
            expectSprite(fmt::format("peasant_{:02}_{}_00", look, action));
}

} // namespace
