// The rules of the free gift, the passes and the gifts for payments and online time.

#include "app/StateManager.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "events/GiftLook.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/hourly/HourlyGift.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/reward/GiftPrizes.h"
#include "events/tables/GiftJson.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"
#include "profile/ProfileFixture.h"

using Enums::ItemType;
using FirstPay = Gorvenne_FirstPayDB;
using OnLine = Gorvenne_OnLineDB;
using Passes = Gorvenne_PassPayDB;
using TotalPay = Gorvenne_TotalPayDB;
using Track = Passes::Track;

namespace {

// Tests the gift rules on a mid-game profile: a test changes stored records, payments, purchases
// or the clock, then reads the outcome back through the static functions of the gift databases.
// These work on one shared profile, so what one call stores is what the next one sees. A gift's
// state goes from 0 (locked) through 1 (claimable) to 2 (claimed), and neither Init nor CheckData
// may undo a claim.
class Gifts : public ProfileFixture {
protected:
    // The profile has to be loaded before the Inits, since they complete the records that it
    // holds.
    void SetUp() override {
        ProfileFixture::SetUp();
        RestartWith(StartingProfile("mid-game"));
        FirstPay::Init();
        TotalPay::Init();
        Passes::Init();
        OnLine::Init();
    }

    /// A digit for each entry.
    static std::string States(int stage, Track track) {
        std::string states;
        // A missing record would add "-1", two characters, so digits and entries line up only once
        // Init has filled in the records.
        for (const GiftLevel& entry : Passes::Table().Entry(stage).levels)
            states += std::to_string(Passes::GetPassPayStageLevelItemRewardState(stage, entry.id, track));
        return states;
    }

    // Stores stage 1 alone, dropping the records of the other stages. The list goes in as text
    // inside the JSON, unparsed, so a test can also store one that is broken.
    static void StoreForest(std::string records) {
        UserProfile::setOtherLocalStorage("PassPayrReWardData", GiftJson::Json{{"1", records}}.dump());
    }
};

void ExpectDrawnAndGranted(const GiftItems& items) {
    EXPECT_FALSE(items.empty());
    for (const GiftItem& item : items) {
        // A fresh GiftPrizes for each item, so that the piles of one cannot hide that another gave
        // nothing.
        GiftPrizes prizes;
        prizes.Grant(item);
        EXPECT_TRUE(GiftLook::Of(item) && item.num > 0 && !prizes.Piles().empty()) << "kind " << item.id;
    }
}

TEST_F(Gifts, TheShippedTablesAreSound) {
    for (const GiftTable* table : {&FirstPay::Table(), &TotalPay::Table(), &OnLine::Table()})
        for (int id = 1; id <= table->Count(); ++id) ExpectDrawnAndGranted(table->Entry(id).reward);
    for (const GiftEntry& tier : OnLine::Table().Entries()) EXPECT_EQ(tier.reward.size(), 1u);

    ASSERT_EQ(Passes::Table().Count(), 6);
    for (int stage = 1; stage <= 6; ++stage) {
        // Ids must follow each other without a gap, and the levels asked for must rise strictly. A
        // stage without entries would skip the loop, which the check of previous.id below it
        // catches.
        GiftLevel previous;
        for (const GiftLevel& entry : Passes::Table().Entry(stage).levels) {
            EXPECT_EQ(entry.id, previous.id + 1);
            EXPECT_GT(entry.level, previous.level);
            ExpectDrawnAndGranted(entry.free);
            ExpectDrawnAndGranted(entry.pay);
            previous = entry;
        }
        EXPECT_GT(previous.id, 0);
        // Stages count from 1 but the list from 0, so stage 6 is held against index 5. An entry
        // asking for more levels than there are could never unlock.
        EXPECT_LE(previous.level, LevelDB::GetAllLevels().at(stage - 1));
    }
}

// The start refuses a table with a kind that it does not give, which the claim would store as given.
TEST_F(Gifts, EveryKindThatTheTablesAllowIsShownAndGiven) {
    for (const ItemType kind : EnumValues<ItemType>()) {
        const bool bound = kind == ItemType::Bubble || kind == ItemType::Evo;
        const GiftItem item{.id = ToInt(kind), .num = 1, .isDark = 0, .bindID = bound ? 0 : -1};
        GiftPrizes prizes;
        prizes.Grant(item);
        // Holds in both directions: a kind that Gives accepts must leave a pile, and one that it
        // refuses must leave none.
        EXPECT_EQ(!prizes.Piles().empty(), GiftPrizes::Gives(kind)) << ToString(kind);
        if (GiftPrizes::Gives(kind)) EXPECT_TRUE(GiftLook::Of(item)) << ToString(kind);
    }
}

TEST_F(Gifts, APassUnlocksByLevelsWonAndItsPaidTrackByPurchase) {
    EXPECT_EQ(States(3, Track::free), "1110000000");
    EXPECT_EQ(States(4, Track::free), "0000000000");
    // Claimed before the purchase, to show that the Init after it opens the paid track without
    // resetting this entry: "1110000000" becomes "1210000000".
    Passes::SetPassPayStageLevelItemReWardState(3, 2, Track::free, GiftState::kDone);
    EXPECT_EQ(States(3, Track::pay), "0000000000");

    Passes::SetSimpleStatePassPayStage(3, 1);
    Passes::Init();
    EXPECT_EQ(States(3, Track::free), "1210000000");
    EXPECT_EQ(States(3, Track::pay), "1110000000");
    EXPECT_EQ(States(2, Track::pay), "0000000000");
}

TEST_F(Gifts, APassSumsUpItsRecords) {
    // A track that a record leaves out counts as locked. Without a locked free gift, the first
    // result is -1 if all are claimed and -2 if one is still claimable or the list is empty. The
    // summary is 1 if either track has something to claim, else 0 if something is locked, else 2.
    const struct {
        const char* records;
        int firstLocked, summary;
    } cases[] = {
        {R"([{"id":"1","free":"2"},{"id":"2","free":"1"},{"id":"3"}])", 3, 1},
        {R"([{"id":"1","free":"2"},{"id":"2","free":"2"}])", -1, 0},
        {R"([{"id":"1","free":"2","pay":"2"},{"id":"2","free":"1"}])", -2, 1},
        {R"([{"id":"1","free":"2","pay":"1"}])", -1, 1},
        {R"([{"id":"1","free":"2","pay":"2"}])", -1, 2},
        {"[]", -2, 2},
        {"broken", -1, 0},
    };
    for (const auto& [records, firstLocked, summary] : cases) {
        // Init is not called here, as it would fill in the records that the cases leave out on
        // purpose.
        StoreForest(records);
        EXPECT_EQ(Passes::GetUtilLockLevelID(1), firstLocked) << records;
        EXPECT_EQ(Passes::GetStageStatePassPayRewardState(1), summary) << records;
    }
}

TEST_F(Gifts, PassRecordsSurviveAChangedTableAndDamage) {
    // One real claim, a number in place of a record, and an id that the table lacks. Only the
    // claim shows afterwards, and the other entries are made anew.
    StoreForest(R"([{"id":"2","free":"2"},7,{"id":"99","free":"2"}])");
    Passes::Init();
    EXPECT_EQ(States(1, Track::free), "1211111111");

    Passes::clearPassPayRewardDB();
    EXPECT_EQ(Passes::GetPassPayStageLevelItemRewardState(1, 1, Track::free), -1);
    Passes::Init();
    EXPECT_EQ(States(1, Track::free), "1111111111");
}

TEST_F(Gifts, PayingUnlocksGiftsButNeverAClaimedOne) {
    FirstPay::CheckData();
    EXPECT_EQ(FirstPay::getFirstPayLocal(), "0");
    TotalPay::SetTotalPayReWard(1, GiftState::kDone);
    // Exactly the amount of tier 3, so the limit itself counts as reached: tiers 2 and 3 open,
    // tier 4 stays locked and the claimed tier 1 stays at 2.
    UserProfile::SetTotalPay(TotalPay::GetTotalPayReWardByID(3));
    TotalPay::CheckData();
    for (const auto& [tier, state] : {std::pair{1, 2}, {2, 1}, {3, 1}, {4, 0}})
        EXPECT_EQ(TotalPay::GetSimpleStateTotalPayReward(tier), state) << tier;

    FirstPay::CheckData();
    EXPECT_EQ(FirstPay::getFirstPayLocal(), "1");
    FirstPay::setFirstPayLocal(GiftState::kDone);
    FirstPay::Init();
    FirstPay::CheckData();
    EXPECT_EQ(FirstPay::getFirstPayLocal(), "2");
}

TEST_F(Gifts, OnlineTimeOnlyGrowsAndMarksOneTierAtATime) {
    constexpr std::int64_t kMonth = 30 * 86400;
    Clock::Advance(kMonth);
    // A month is enough for the second tier too, yet one save marks only the first; the second
    // waits for the next save.
    OnLine::SaveOnLineData(false);
    EXPECT_EQ(OnLine::GetSimpleStateOnLineReward(1), GiftState::kClaimable);
    EXPECT_EQ(OnLine::GetSimpleStateOnLineReward(2), GiftState::kLocked);
    // Setting the clock back takes nothing off the time. The 2,592,000,000 ms expected below would
    // not fit in 32 signed bits.
    Clock::Advance(-500);
    OnLine::SaveOnLineData(false);
    EXPECT_EQ(OnLine::GetNowPivarimOnLineTime(), kMonth * 1000);
    EXPECT_EQ(OnLine::GetSimpleStateOnLineReward(2), GiftState::kClaimable);

    EXPECT_EQ(OnLine::FormatTimeHMS(-5000), "00:00:00");
    // 90,061,999 ms are 25 h, 1 min, 1 s and 999 ms: the rest is cut off, not rounded, and hours
    // do not wrap at 24.
    EXPECT_EQ(OnLine::FormatTimeHMS(90'061'999), "25:01:01");
    EXPECT_EQ(OnLine::FormatTimeHMS(360'000'000), "100:00:00");
}

TEST_F(Gifts, TheFreeGiftIsDrawnByTheModesChances) {
    using enum ItemType;
    const struct {
        bool dark;
        float roll, goldChance;
        ItemType type;
    } cases[] = {{false, 0.14f, 0, Key},     {false, 0.32f, 0, Energy},  {false, 0.52f, 0, Spice},
                 {false, 0.64f, 0, Gems},    {false, 0.66f, 0, Token},   {false, 0.82f, 0.175f, Gold},
                 {true, 0.16f, 0, Material}, {true, 0.36f, 0.65f, Gold}, {true, 0.36f, 0, Token}};
    // In dark mode a roll of 0.36 gives gold at a gold chance of 0.65 but tokens at 0, as gold
    // then has no share.
    for (const auto& [dark, roll, goldChance, type] : cases) {
        StateManager::DarkMode = dark;
        EXPECT_EQ(HourlyGift::Draw(roll, goldChance), type) << roll;
    }

    for (const auto& [dark, level, gold] :
         {std::tuple{true, 35, 100}, {true, 36, 200}, {false, 15, 500}, {false, 36, 2000}}) {
        StateManager::DarkMode = dark;
        UserProfile::SetXPLevel(level);
        EXPECT_EQ(HourlyGift::GetGoldAmount(), gold) << level;
    }
}

TEST_F(Gifts, GoldIsLikelierTheMoreLevelUpsWaitForIt) {
    const HeroPtr hero = HeroDB::GetData(5);
    UserProfile::SetDeck({hero->Index});
    // Brings the tokens to twice the cost of one level-up, so that gold alone decides how many of
    // the two wait. Each waiting one adds 0.175 to the odds.
    UserProfile::AddTokens(hero->Index, 2 * hero->TokenCost() - UserProfile::GetTokens(hero->Index), true);
    const int first = hero->GetCoinCostByLevel(hero->Level), second = hero->GetCoinCostByLevel(hero->Level + 1);
    for (const auto& [gold, odds] : {std::pair{first + second, 0.0f}, {first, 0.175f}, {0, 0.35f}}) {
        UserProfile::SetGold(gold);
        EXPECT_NEAR(HourlyGift::CalculateGoldOdds(), odds, 1e-5) << gold;
    }
}

TEST_F(Gifts, EveryFreeGiftIsStoredAtOnce) {
    using enum ItemType;
    for (const auto& [type, key] : {std::pair{Key, "keys"},
                                    {Energy, "energy"},
                                    {Spice, "recipeItems"},
                                    {Material, "recipeItems"},
                                    {Gems, "gems"},
                                    {Gold, "gold"},
                                    {Token, "tokens"}}) {
        const std::string before = Stored(key);
        EXPECT_GT(HourlyGift::Grant(type).amount, 0) << key;
        EXPECT_NE(Stored(key), before) << key;
    }
}

} // namespace
