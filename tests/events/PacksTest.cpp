// The pay table, the gift tables' format and state, and what a gift's items grant.

#include "data/LanguageManager.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Resources.h"
#include "events/GiftLook.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/Purchaser.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/packs/PaidGifts.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/reward/GiftPrizes.h"
#include "events/tables/GiftJson.h"
#include "profile/ProfileFixture.h"

#include <set>

using Enums::BundleTypes;
using Enums::ItemType;
using NewUser = Gorvenne_NewUserRewardDB;
using Daily = Gorvenne_DailyTimePayDB;

namespace {

// Follows paid gifts from the product name through the pay table and the gift tables to what their
// items grant. The tests share the mid-game profile that SetUp loads: some write pack states to
// its storage as raw text, others grant items and compare the balances before and after. Table ids
// count from 1, while the indexes given to PaidGifts count from 0. A pack's state is kept as a
// digit in a JSON object under its id.
class Packs : public ProfileFixture {
protected:
    // The restart comes first because NewUser::Init writes the states that the loaded profile
    // lacks.
    void SetUp() override {
        ProfileFixture::SetUp();
        RestartWith(StartingProfile("mid-game"));
        Gorvenne_PayConfig::Init();
        NewUser::Init();
        Daily::Init();
    }

    // Writes past NewUser's own setter, so that a test can store what the setter refuses, such as
    // an id that the table does not have.
    static void Store(std::string states) { UserProfile::setOtherLocalStorage("NewUserReWardData", std::move(states)); }
    static std::string Stored() { return UserProfile::getOtherLocalStorage("NewUserReWardData"); }
};

// Grants for real, so the profile's balances change. A bindID of -1 leaves the choice of goods to
// chance.
std::vector<GiftPrize> Grant(ItemType kind, int num, int isDark = 0, int bindID = 0) {
    GiftPrizes prizes;
    prizes.Grant({ToInt(kind), num, isDark, bindID});
    return prizes.Piles();
}

TEST_F(Packs, ThePayTableAndThePurchaserAgreeOnEveryProduct) {
    std::set<int> actions;
    for (const auto& row : GiftJson::LoadArray("data/PayDB")) {
        const std::string product = GiftJson::TextAt(row, "payGameName");
        SCOPED_TRACE(product);
        const int action = Gorvenne_PayConfig::GetPayIDByPayName(product);
        actions.insert(action);
        // 0 is the answer for a name that the table does not know, as the last check shows, so no
        // product may have it as its action.
        EXPECT_THAT(action, testing::Not(testing::AnyOf(0, 2200)));
        EXPECT_EQ(Gorvenne_PayConfig::GetPayGameNameByPayID(action), product);
        // Purchaser judges by the product's name and the pay table by its action, so a product
        // entered in only one of them shows up here.
        EXPECT_EQ(Purchaser::KindOf(product), BundleTypes{Gorvenne_PayConfig::GetPayBundleTypeByPayID(action)});
        EXPECT_EQ(Purchaser::IsDarkProduct(product), Gorvenne_PayConfig::GetPayIsDarkeByPayID(action));
    }
    // A set, so two products with one action would count once. The number has to change along with
    // the table.
    EXPECT_EQ(actions.size(), 42u);
    EXPECT_EQ(Gorvenne_PayConfig::GetPayBundleTypeByPayID(9999), -1);
    EXPECT_EQ(Gorvenne_PayConfig::GetPayIDByPayName("com.tarnvel.gorvenne.gems03_sale"), 0);
}

TEST_F(Packs, EveryShippedPackIsABargainThatCanBeDrawnAndGranted) {
    EXPECT_EQ(NewUser::Table().Count(), 3);
    EXPECT_EQ(Daily::Table().Count(), 1);
    for (const auto& [kind, table] :
         {std::pair(BundleTypes::NewUser, NewUser::Table()), std::pair(BundleTypes::DailyTimePay, Daily::Table())}) {
        for (int id = 1; id <= table.Count(); ++id) {
            const GiftEntry& pack = table.Entry(id);
            // The price shown as the ordinary one must be above the real price. The pack with id 1
            // is index 0 for Price.
            EXPECT_GT(pack.ordmoney, PaidGifts::Price(kind, id - 1));
            EXPECT_THAT(pack.reward.size(), testing::AnyOf(2u, 3u, 4u));
            for (const GiftItem& item : pack.reward) {
                EXPECT_TRUE(GiftLook::Of(item));
                EXPECT_FALSE(Grant(item.Kind(), item.num, item.isDark, item.bindID).empty());
            }
        }
    }
    EXPECT_EQ(PaidGifts::Price(BundleTypes::PassPay, 5), PaidGifts::Price(BundleTypes::PassPay, 1));
}

TEST_F(Packs, AKeyIsNamedAfterItsKindAndShownByItsFlag) {
    struct Case {
        ItemType kind;
        int isDark;
        const char* name;
        const char* sprite;
    };
    // The name turns dark if either the kind or the flag is dark, but the sprite follows the flag
    // alone: a DarkKey with flag 0 is called "DarkKey" and drawn with "key_00_bold".
    for (const auto& [kind, isDark, name, sprite] :
         {Case{ItemType::Key, 0, "Key", "key_00_bold"}, Case{ItemType::Key, 1, "DarkKey", "key_00_bold_dark"},
          Case{ItemType::DarkKey, 0, "DarkKey", "key_00_bold"},
          Case{ItemType::DarkKey, 1, "DarkKey", "key_00_bold_dark"},
          Case{ItemType::GemKey, 1, "DarkGemKey", "key_01_bold_dark"},
          Case{ItemType::DarkGemKey, 0, "DarkGemKey", "key_01_bold"},
          Case{ItemType::SuperGemKey, 0, "SuperGemKey", "key_02_bold"},
          Case{ItemType::DarkSuperGemKey, 1, "DarkSuperGemKey", "key_02_bold_dark"}}) {
        const std::optional<GiftLook> look = GiftLook::Of({ToInt(kind), 1, isDark, 0});
        ASSERT_TRUE(look);
        EXPECT_EQ(look->name, LanguageManager::Get(name)) << ToString(kind) << " flagged " << isDark;
        EXPECT_EQ(look->sprite, sprite) << ToString(kind) << " flagged " << isDark;
    }
}

TEST_F(Packs, ATableIsReadLeniently) {
    const TemporaryFolder folder;
    folder.Write("gifts.json", R"([{"id": 1, "reward": [{"id": 1, "num": "500", "isDark": true}, null]}, {"id": 1}])");
    // The root is shared by everything that loads resources, so it is put back right after the
    // load, before any check.
    const std::filesystem::path content = Resources::Root();
    Resources::SetRoot(folder.Path());
    GiftTable table;
    table.Load("gifts");
    Resources::SetRoot(content);

    EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("repeated")));
    // The null still counts as an item, and its fields read as -100. The second entry with id 1 is
    // logged and does not replace the first, or the count would not be 2.
    EXPECT_EQ(table.ItemCount(1), 2);
    const GiftItem gold = table.Item(1, 0);
    // The text "500" is read as a number, while true is no number and becomes 0, as does the
    // absent bindID.
    EXPECT_EQ(std::tuple(gold.num, gold.isDark, gold.bindID), std::tuple(500, 0, 0));
    EXPECT_EQ(table.Item(1, 1).Property(Enums::GorvenneDBItemPro::num), -100);
}

TEST_F(Packs, StatesRollUpAndTheFirstUnboughtPackIsOffered) {
    // The roll-up is 1 if any pack is at 1, else 0 if any is at 0, else 2, also for no packs at
    // all. The offer is the first pack at 0, so the first case passes over pack 2, at 1, and
    // offers 3.
    for (const auto& [stored, rollUp, offered] :
         {std::tuple(R"({"1":"2","2":"1","3":"0"})", 1, 3), std::tuple(R"({"1":"2","2":"0","3":"2"})", 0, 2),
          std::tuple(R"({"1":"2","2":"2","3":"2"})", 2, -1), std::tuple("{}", 2, -1)}) {
        Store(stored);
        EXPECT_EQ(NewUser::GetStateAllNewUserReward(), rollUp) << stored;
        EXPECT_EQ(NewUser::GetNowGiftID(), offered) << stored;
    }
}

TEST_F(Packs, StoredStatesAreBroughtInLineWithTheTable) {
    NewUser::clearNewUserRewardDB();
    EXPECT_EQ(NewUser::GetSimpleStateNewUserReward(1), -1);
    NewUser::Init();
    EXPECT_EQ(Stored(), R"({"1":"0","2":"0","3":"0"})");

    Store(R"({"1":"2","7":"2"})");
    NewUser::Init();
    // The table has no pack 5, so this changes nothing: Init has added 2 and 3 behind the stored
    // ids, and 7 is still there. The accepted change to pack 3 below is what drops 7.
    NewUser::SetNewUserReWard(5, 2);
    EXPECT_EQ(Stored(), R"({"1":"2","7":"2","2":"0","3":"0"})");
    NewUser::SetNewUserReWard(3, 2);
    EXPECT_EQ(Stored(), R"({"1":"2","2":"0","3":"2"})");
}

TEST_F(Packs, ARestEndsOnAnyOtherLocalDate) {
    const DailyRest rest{"flag", "time"};
    for (const auto& [seconds, reopens] : {std::pair(59, false), {60, true}, {-86'000, false}, {-86'400, true}}) {
        // Sets the clock to 23:59:00 local time; from 10:00, for example, it advances 50,340 s.
        // Then 59 s stay within the date and 60 s reach midnight. Going back 86,000 s gives
        // 00:05:40 on the same date, and 86,400 s the day before, which ends the rest as well.
        Clock::Advance(86'400 - 60 - Clock::UtcNow().ToLocal().SecondOfDay());
        rest.SetFlag(0);
        // Stamped only after the clock is set, since the stamp's date is what EndIfDayTurned
        // compares with.
        rest.StampPurchase();
        Clock::Advance(seconds);
        EXPECT_EQ(rest.EndIfDayTurned(), reopens) << seconds;
        EXPECT_EQ(rest.IsOpen(), reopens) << seconds;
    }
    rest.SetFlag(0);
    // A stamp that cannot be read keeps the rest going instead of ending it.
    UserProfile::setOtherLocalStorage("time", "yesterday");
    EXPECT_FALSE(rest.EndIfDayTurned());
}

TEST_F(Packs, ACurrencyGoesToThePurseOfItsMode) {
    using enum ItemType;
    using P = UserProfile;
    // The kind and flag given, the kind expected in the pile, and the purse that must grow. The
    // flag moves gold and keys to their dark purse, a dark kind stays dark without it, and gems
    // have one purse for both modes.
    const std::tuple<ItemType, int, ItemType, int (*)()> cases[] = {
        {Gold, 0, Gold, P::Gold},
        {Gold, 1, DarkGold, P::DarkGold},
        {DarkGold, 0, DarkGold, P::DarkGold},
        {Gems, 1, Gems, P::Gems},
        {Key, 1, DarkKey, P::DarkKeys},
        {GemKey, 0, GemKey, P::GemKeys},
        {DarkGemKey, 0, DarkGemKey, P::DarkGemKeys},
        {SuperGemKey, 1, DarkSuperGemKey, P::DarkSuperGemKeys},
        {Energy, 0, Energy, P::Energy},
        {ArenaCoins, 0, ArenaCoins, P::ArenaCoins}};
    for (const auto& [kind, isDark, shown, balance] : cases) {
        const int before = balance();
        EXPECT_EQ(Grant(kind, 7, isDark).at(0).Type, shown);
        EXPECT_EQ(balance() - before, 7) << ToString(shown);
        EXPECT_THAT(GiftPrizes::Foreseen({{ToInt(kind), 7, isDark, 0}}), testing::ElementsAre(PrizeData(shown, 7)));
    }
    for (const ItemType kind : {XP, Material, Bundle, ItemType{GiftItem::kMissing}})
        EXPECT_TRUE(Grant(kind, 7).empty());
}

TEST_F(Packs, AGiftIsNotSoldWhileAPurseThatItFillsIsFull) {
    // SetUp does not initialise the passes, which only this test needs.
    Gorvenne_PassPayDB::Init();
    const std::pair<BundleTypes, const GiftTable*> products[] = {{BundleTypes::NewUser, &NewUser::Table()},
                                                                 {BundleTypes::DailyTimePay, &Daily::Table()},
                                                                 {BundleTypes::PassPay, &Gorvenne_PassPayDB::Table()}};
    for (const auto& [kind, table] : products) {
        for (int index = 0; index < table->Count(); ++index) {
            SCOPED_TRACE(fmt::format("{} {}", ToString(kind), index));
            EXPECT_TRUE(PaidGifts::CanDeliver(kind, index));
            // A pack's items, or a pass's paid track.
            const GiftEntry& entry = table->Entry(index + 1);
            GiftItems goods = entry.reward;
            for (const GiftLevel& level : entry.levels) goods.insert(goods.end(), level.pay.begin(), level.pay.end());
            int purses = 0;
            for (const PrizeData& prize : GiftPrizes::Foreseen(goods)) {
                if (prize.Type != ItemType::Gems && prize.Type != ItemType::Gold) continue;
                ++purses;
                const int held = BalanceOf(prize.Type);
                // With the purse at INT_MAX any addition would overflow, so the sale must be
                // refused. The old balance is put back afterwards, so that the next purse is
                // tested on its own.
                prize.Type == ItemType::Gems ? UserProfile::SetGems(INT_MAX) : UserProfile::SetGold(INT_MAX);
                EXPECT_FALSE(PaidGifts::CanDeliver(kind, index)) << ToString(prize.Type);
                prize.Type == ItemType::Gems ? UserProfile::SetGems(held) : UserProfile::SetGold(held);
            }
            // Without this, a product that holds neither gems nor gold would pass with nothing
            // tested.
            EXPECT_GT(purses, 0);
        }
    }
}

TEST_F(Packs, RandomGoodsAddUpToExactlyWhatWasPromised) {
    for (const ItemType kind : {ItemType::Token, ItemType::Spice, ItemType::Figurine})
        for (const int isDark : {0, 1})
            for (const int num : {1, 2, 8, 60}) {
                int sum = 0;
                // The goods may be spread over several piles, so only their sum is compared with
                // the number promised.
                for (const GiftPrize& pile : Grant(kind, num, isDark, -1)) sum += pile.Amount;
                EXPECT_EQ(sum, num) << ToString(kind);
            }
}

} // namespace
