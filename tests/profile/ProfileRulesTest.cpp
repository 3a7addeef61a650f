/*
 * Plays the rules of the profile through its static interface: balances, levels, campaigns,
 * markets, gifts, arena, chests, heroes, stalls and bundles. A test starts from the new profile
 * that the fixture sets up, acts on UserProfile, moves Clock where time matters, and then reads
 * back getters or the stored text. The state is shared and static, so the order of calls within a
 * test counts, and DarkMode decides which campaign a call such as Win works on. Expected sums
 * start from the new profile's 50 gems, 250 gold and 30 energy.
 */
#include "data/records/BundleData.h"
#include "data/records/MarketItemData.h"
#include "data/records/PrizeData.h"
#include "data/records/StoreData.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "profile/ProfileFixture.h"

#include <climits>
#include <functional>
#include <set>

using namespace Enums;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr int kHour = 3600;

using ProfileRules = ProfileFixture;

// BeatLevel takes the level from the two LevelDB statics, so they are set first. The campaign is
// the one DarkMode selects at the time of the call.
void Win(int level, int stars) {
    LevelDB::CurrentStage = StageType::Forest;
    LevelDB::CurrentLevelIndex = level;
    UserProfile::BeatLevel(stars);
}

std::vector<ItemType> MarketKinds() {
    std::vector<ItemType> kinds;
    for (int slot = 0; slot < 3; ++slot) kinds.push_back(UserProfile::GetMarketItemData(slot)->Type);
    return kinds;
}

TEST_F(ProfileRules, BalancesNeitherGoNegativeNorWrap) {
    int shown = -1;
    // Starting from -1 makes the later 0 proof that the signal was raised, with the balance
    // already held at zero.
    ProfileSignals::GoldChanged.Subscribe(&listener, [&](int gold) { shown = gold; });
    UserProfile::SetGold(-50);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Stored("gold"), "0");

    UserProfile::ClaimPrizes({{ItemType::Gems, INT_MAX},
                              {ItemType::Evo, 1},
                              {ItemType::Gold, 5},
                              {ItemType::Figurine, 2, LevelDrop::token_Ninja}});
    // The 50 gems of a new profile plus INT_MAX would overflow an int, so the sum stops at
    // INT_MAX.
    EXPECT_EQ(UserProfile::Gems(), INT_MAX);
    EXPECT_EQ(Stored("gold"), "5");
    // The gold is stored as 5 but the listener still has 0: claiming prizes does not raise
    // GoldChanged.
    EXPECT_EQ(shown, 0);
    // The two figurines are for a hero the new profile already has, and arrive as 14 tokens
    // instead.
    EXPECT_EQ(UserProfile::GetTokens(1), 14);
}

TEST_F(ProfileRules, APendingLevelUpPaysOnce) {
    int due = 0;
    ProfileSignals::LevelUpDue.Subscribe(&listener, [&] { ++due; });
    // Level 1 asks for 75 XP, so 74 is one short and raises nothing, while 80 raises the signal
    // once.
    UserProfile::SetXP(74);
    UserProfile::SetXP(80);
    EXPECT_EQ(due, 1);

    UserProfile::LevelUpXP();
    // The first call spends 75 of the 80 XP and leaves 5. This second one finds no level due and
    // must pay nothing, which is why the gems rise just once, from 50 to 70.
    UserProfile::LevelUpXP();
    EXPECT_EQ(std::tuple(UserProfile::XPLevel(), UserProfile::XP(), UserProfile::Gems(), UserProfile::Keys()),
              std::tuple(2, 5, 70, 1));
    EXPECT_EQ(UserProfile::Energy(), 30 + Tuning::EnergyStartNew + 1);
}

TEST_F(ProfileRules, LevelsTakenAtOncePayWhatTakingThemOneByOneDoes) {
    // Both ways of levelling start from the same level and XP with emptied balances, so what is
    // returned is purely what the levels paid. The number due is taken before levelling, since it
    // shrinks as levels are taken.
    const auto afterLevelUps = [](auto levelUp) {
        UserProfile::SetXPLevel(40);
        UserProfile::SetXP(40'000);
        UserProfile::SetGems(0);
        UserProfile::SetKeys(0);
        UserProfile::SetEnergy(0);
        const int due = UserProfile::LevelsDue();
        levelUp(due);
        return std::tuple(due, UserProfile::XPLevel(), UserProfile::XP(), UserProfile::Gems(), UserProfile::Keys(),
                          UserProfile::Energy(), UserProfile::IsLevelingUp());
    };
    const auto atOnce = afterLevelUps([](int due) { UserProfile::LevelUpXP(due); });
    const auto oneByOne = afterLevelUps([](int due) {
        for (int level = 0; level < due; ++level) UserProfile::LevelUpXP();
    });
    EXPECT_EQ(atOnce, oneByOne);
    // 3000 + 3075 + ... + 3750 is 37,125 of the 40,000; the next level needs 3825.
    EXPECT_EQ(std::get<0>(atOnce), 11);
    EXPECT_EQ(std::get<2>(atOnce), 2875);
    EXPECT_FALSE(std::get<6>(atOnce));
    // Asked for more than are due, it takes those that are.
    UserProfile::SetXP(3825);
    // The profile stands at level 51 here, and a level costs 75 times its number: 51 x 75 = 3825.
    // That pays for exactly one of the five levels asked for, and leaves 0 XP at level 52.
    UserProfile::LevelUpXP(5);
    EXPECT_EQ(std::tuple(UserProfile::XPLevel(), UserProfile::XP()), std::tuple(52, 0));
}

TEST_F(ProfileRules, EachCampaignKeepsItsOwnBestStarsAndChapters) {
    // The later, poorer result of 1 star must not replace the 3, and the star total counts the
    // best result once, not 2 + 3 + 1.
    for (int stars : {2, 3, 1}) Win(0, stars);
    // This reward is kept with the dark campaign although the light one is in play: the check
    // answers false now and true after the switch.
    UserProfile::GiveChapterReward(7);
    EXPECT_FALSE(UserProfile::IsChapterRewardGiven(7));

    StateManager::DarkMode = true;
    EXPECT_FALSE(UserProfile::IsCurrentLevelUnlocked());
    EXPECT_TRUE(UserProfile::IsChapterRewardGiven(7));
    Win(0, 1);
    UserProfile::UnlockNextStage(0);
    UserProfile::UnlockChapter(StageType::Beach);

    EXPECT_EQ(Stored("subLevels"), ",3,True_");
    EXPECT_EQ(Stored("stars"), "3");
    // A slash closes a stage and opens the next, so the dark text holds one level won with 1 star
    // and an opened second stage. The light text has no slash, as nothing was unlocked there.
    EXPECT_EQ(Stored("subLevels_Dark"), ",1,True_/");
    // Beach is the second stage, so its count is the second of the six.
    EXPECT_EQ(Stored("chapterProgress_Dark"), "0,1,0,0,0,0");
}

TEST_F(ProfileRules, TheShareOfTheCampaignWonIsTakenOnceARunFromTheCampaignInPlay) {
    int levels = 0;
    for (int stage = 0; stage <= ToInt(StageType::Desert); ++stage)
        levels += static_cast<int>(LevelDB::GetStage(static_cast<StageType>(stage)).size());
    StateManager::DarkMode = true;
    // This dark win must not show in the light share, which is still 0 when it is first asked for
    // below.
    Win(0, 3);
    StateManager::DarkMode = false;
    // Nothing won yet is no share to keep: it is taken again once there is one.
    EXPECT_EQ(UserProfile::OverallLevelProgress(), 0);
    for (int level : {0, 1, 2}) Win(level, 3);
    EXPECT_FLOAT_EQ(UserProfile::OverallLevelProgress(), 3.0f / static_cast<float>(levels));

    // The fourth win comes after the share was taken, so the answer stays at 3 levels, even from
    // the dark campaign, until Restart has it taken again as 4.
    Win(3, 3);
    StateManager::DarkMode = true;
    EXPECT_FLOAT_EQ(UserProfile::OverallLevelProgress(), 3.0f / static_cast<float>(levels));
    Restart();
    EXPECT_FLOAT_EQ(UserProfile::OverallLevelProgress(), 4.0f / static_cast<float>(levels));
    // A run that first asks in the dark campaign counts that campaign's wins.
    Restart();
    // Restart has set DarkMode to false, so the switch must come after it and before the share is
    // first asked for. The one dark win then gives 1 over the number of levels.
    StateManager::DarkMode = true;
    EXPECT_FLOAT_EQ(UserProfile::OverallLevelProgress(), 1.0f / static_cast<float>(levels));
}

TEST_F(ProfileRules, ANewLootPeriodRestoresDropsAndRollsTheMarket) {
    Win(0, 3);
    UserProfile::GetCurrentLevelProgress()->ClaimDrop();
    UserProfile::AddToLootRefreshCounter();
    // A period of exactly 8 hours still counts as the old one; the drop comes back with the next
    // second.
    Clock::Advance(8 * kHour);
    EXPECT_FALSE(UserProfile::GetLevelProgress(StageType::Forest, true)->at(0)->DropAvailable);

    Clock::Advance(1);
    EXPECT_TRUE(UserProfile::GetLevelProgress(StageType::Forest, true)->at(0)->DropAvailable);
    EXPECT_EQ(UserProfile::GetLootRefreshCounter(), 0);
    EXPECT_THAT(MarketKinds(), ElementsAre(ItemType::Token, ItemType::Token, ItemType::Figurine));
}

TEST_F(ProfileRules, MarketsRepeatNeitherAKeyNorAToken) {
    int keys = 0;
    for (int roll = 0; roll < 60; ++roll) {
        // Noted before the reset, which replaces the slot. The key can then be compared with the
        // market that came right before.
        const bool hadKey = MarketKinds()[2] == ItemType::Key;
        UserProfile::ResetDailyMarket(false);
        keys += MarketKinds()[2] == ItemType::Key;
        if (hadKey) ASSERT_NE(MarketKinds()[2], ItemType::Key);
        if (MarketKinds()[1] == ItemType::Token)
            ASSERT_NE(UserProfile::GetMarketItemData(0)->Index, UserProfile::GetMarketItemData(1)->Index);
    }
    // If keys were hardly drawn, the check against repeats would pass without having tested much.
    EXPECT_GT(keys, 5);
}

TEST_F(ProfileRules, MarketPurchasesGoToTheSlotsOwnMode) {
    // Slots are divided by slashes, and each holds its kind, its index and how many were bought.
    // In the second slot 8 is energy, so buying 2 of it turns ,8,0,0 into ,8,0,2.
    RestartWith({{"market", ",0,5,0/,8,0,0/,7,0,0"}, {"darkmarket", ",0,63,0/,8,0,0/,7,0,0"}});
    UserProfile::PurchaseItem(*UserProfile::GetMarketItemData(1), 2, 0);
    UserProfile::PurchaseDarkItem(*UserProfile::GetDarkMarketItemData(2), 1, 0);

    EXPECT_EQ(std::tuple(UserProfile::Energy(), UserProfile::Keys(), UserProfile::DarkKeys()), std::tuple(80, 0, 1));
    EXPECT_EQ(Stored("market"), ",0,5,0/,8,0,2/,7,0,0");
    // The price grows with the number bought: after two purchases the next one costs three times
    // the base price.
    EXPECT_EQ(UserProfile::GetMarketItemData(1)->Cost, 3 * Tuning::MarketEnergyPrice);
}

TEST_F(ProfileRules, GiftsRunOnTheirOwnClocks) {
    UserProfile::SetXPLevel(Tuning::GiftXpLevelRequirement);
    StateManager::DarkMode = true;
    // Only the gift of the campaign in play is stamped, so the dark one has to wait now while the
    // light one is still ready.
    UserProfile::ResetHourlyGift();
    EXPECT_FALSE(UserProfile::IsHourlyRewardReady_Dark());
    EXPECT_TRUE(UserProfile::IsHourlyRewardReady()) << "the first light gift needs no wait";

    StateManager::DarkMode = false;
    UserProfile::ResetHourlyGift();
    Clock::Advance(3 * kHour - 1);
    EXPECT_FALSE(UserProfile::IsHourlyRewardReady());
    Clock::Advance(1);
    EXPECT_TRUE(UserProfile::IsHourlyRewardReady());
    // The daily gift lasts 20 hours and has run since the profile was made. The 3 hours that
    // passed for the hourly gift leave 17, so resetting that gift did not touch it.
    EXPECT_EQ(UserProfile::DailyGiftSecs(), 17 * kHour);
}

/// From 2026 to 2100.
constexpr double kSeventyFourYears = 2'335'219'200;

TEST_F(ProfileRules, AStampLeftByAClockSincePutBackCountsAsNow) {
    // Looked up at each call instead of being kept, because the loop restarts the profile between
    // calls.
    const auto stall = [] { return UserProfile::GetStoreData(EnemyType::Blob); };
    struct Kind {
        const char* name;
        std::function<void()> stamp;
        std::function<std::int64_t()> secondsLeft;
        std::int64_t length;
    };
    const Kind kinds[] = {
        {"daily gift", UserProfile::ResetDailyGift, UserProfile::DailyGiftSecs, 20 * kHour},
        {"light hourly gift", UserProfile::ResetHourlyGift, UserProfile::HourlyGiftSecs, 3 * kHour},
        {"dark hourly gift",
         [] {
             // ResetHourlyGift stamps the gift of the campaign in play, so dark mode is switched
             // on just for the call.
             StateManager::DarkMode = true;
             UserProfile::ResetHourlyGift();
             StateManager::DarkMode = false;
         },
         UserProfile::HourlyGiftSecs_Dark, 10 * kHour},
        {"bundle cycle", UserProfile::ResetBundles, UserProfile::GetBundleRemainingSeconds, Tuning::BundleCycleInSecs},
        {"light loot period", [] { UserProfile::ResetLootTimer(false); }, UserProfile::RefreshSecs, 8 * kHour},
        {"dark loot period", [] { UserProfile::ResetDarkLootTimer(true); }, UserProfile::RefreshDarkSecs, 20 * kHour},
        {"arena run", [] { UserProfile::CreateNewArena(true); }, UserProfile::ArenaRemainingSecs, 48 * kHour},
        {"arena cool-down", [] { UserProfile::CreateNewArena(true); }, UserProfile::ArenaCoolDownRemainingSecs,
         60 * kHour},
        {"arena key",
         [] {
             // Filling to the cap and then spending starts a fresh key period. Spending from below
             // the cap would keep the running one.
             UserProfile::SetArenaKeys(Tuning::ArenaKeysCap);
             UserProfile::SetArenaKeys(0);
         },
         UserProfile::NextArenaKeyTimerSecs, 2 * kHour},
        {"stall sale", [&] { stall()->OpenStore(true); },
         [&] { return stall()->GetDuration() - stall()->SecondsOpen(); }, stall()->GetDuration()},
    };
    for (const Kind& kind : kinds) {
        // The stamp is made with the clock far ahead, and the clock is then put back, so the
        // stored time lies 74 years in the future. The time left must be one full length, not that
        // length plus 74 years.
        Clock::Advance(kSeventyFourYears);
        kind.stamp();
        Clock::Advance(-kSeventyFourYears);
        EXPECT_EQ(kind.secondsLeft(), kind.length) << kind.name;

        // Stored as now, so that a later start does not put it off again.
        Clock::Advance(static_cast<double>(kind.length - 1));
        Restart();
        EXPECT_EQ(kind.secondsLeft(), 1) << kind.name;
        Clock::Advance(1);
        EXPECT_EQ(kind.secondsLeft(), 0) << kind.name;
    }
    // The stall sale is the last entry of the table, so it has just run out here.
    EXPECT_TRUE(stall()->IsDone());
}

TEST_F(ProfileRules, ArenaKeysComeBackByTheClockAfterItWasPutBack) {
    Clock::Advance(kSeventyFourYears);
    UserProfile::SetArenaKeys(2);
    // The key stamp now lies ahead of the clock. The first check must give nothing and count from
    // now, so that 2 hours later exactly one key is added to the 2.
    Clock::Advance(-kSeventyFourYears);
    UserProfile::CheckForArenaKeys();
    EXPECT_EQ(UserProfile::ArenaKeys(), 2);
    Clock::Advance(2 * kHour);
    UserProfile::CheckForArenaKeys();
    EXPECT_EQ(UserProfile::ArenaKeys(), 3);
}

TEST_F(ProfileRules, EveryChestCyclePaysGemsButTheLevelStopsAtTheTop) {
    // The five cycles take 10, 20, 30, 40 and 50 chests. The first four raise the level from 0 to
    // 4; the fifth leaves it there but still pays its 100 gems, which gives 50 + 500.
    for (int chest = 0; chest < 10 + 20 + 30 + 40 + 50; ++chest) UserProfile::AddToChestCounter();
    EXPECT_TRUE(UserProfile::IsChestLeveledUp());
    EXPECT_EQ(UserProfile::ChestLevel(), 4);
    EXPECT_EQ(UserProfile::Gems(), 50 + 5 * 100);
}

TEST_F(ProfileRules, UnlockedHeroesTakeFreeDeckSlots) {
    StateManager::ScreenState = ScreenState::Heroes;
    // Heroes 3 and 4 fill the two free places after 0, 1 and 2, and hero 5 finds none left. Hero
    // 63 goes to the dark deck, where 99 marks an empty place.
    for (int hero : {3, 4, 5, 63}) UserProfile::UpgradeHeroStars(hero);
    EXPECT_EQ(Stored("deck"), "0,1,2,3,4");
    EXPECT_EQ(Stored("darkdeck"), "63,99,99,99,99");

    // An empty deck is built again from the unlocked heroes, strongest first. There are six light
    // ones by now, so one stays out.
    RestartWith({{"deck", ""}});
    const std::vector<int> deck = UserProfile::Deck();
    EXPECT_EQ(deck.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(deck, std::greater{}, [](int i) { return HeroDB::GetData(i)->PowerAmu(); }));
}

TEST_F(ProfileRules, HeroUpgradesSpendWhatTheRecordAsks) {
    const HeroPtr hero = HeroDB::GetData(0);
    // Going from level 1 to 4 costs the prices of levels 1, 2 and 3. The one coin added on top
    // must be left over, which shows that nothing else was charged.
    const int coins = hero->GetCoinCostByLevel(1) + hero->GetCoinCostByLevel(2) + hero->GetCoinCostByLevel(3);
    UserProfile::SetGold(coins + 1);
    UserProfile::AddTokens(0, 3 * hero->TokenCost(), false);
    UserProfile::UpgradeHeroMultipleLevels(0, 2);
    UserProfile::UpgradeHeroLevel(0);
    EXPECT_EQ(std::tuple(hero->Level, Stored("gold"), Stored("tokens")), std::tuple(4, "1", "[  ]"));

    UserProfile::AddEvos(hero->EvoRequirements, false);
    UserProfile::UpgradeHeroStars(0);
    EXPECT_EQ(std::tuple(hero->Stars, Stored("evos")), std::tuple(2, "[  ]"));
    // A new profile holds heroes 0 to 2, so there is no record of hero 9 to upgrade. The call
    // throws, and the last coin stays unspent.
    EXPECT_THROW(UserProfile::UpgradeHeroLevel(9), std::out_of_range);
    EXPECT_EQ(UserProfile::Gold(), 1);
}

TEST_F(ProfileRules, AStallPaysEvolutionItemsForItsStarsAndCollections) {
    const StorePtr stall = UserProfile::GetStoreData(EnemyType::Mushroom);
    UserProfile::UnlockStore(stall->Type);
    // Unlocking a second time must leave the stall ready, as the first call did.
    UserProfile::UnlockStore(stall->Type);
    EXPECT_TRUE(stall->IsReadyToUnlock());
    for (const auto& [spice, count] : stall->RecipeItemsRequirements())
        EXPECT_THAT(UserProfile::IngPossibleDrops, Contains(spice));

    // One set of recipe items is given for two upgrades. The first takes none of them, and the
    // second uses up the whole set.
    UserProfile::AddRecipeItem(stall->RecipeItemsRequirements(), false);
    UserProfile::UpgradeStore(*stall);
    EXPECT_NE(Stored("recipeItems"), "[  ]") << "the first opening is free";
    UserProfile::UpgradeStore(*stall);
    EXPECT_EQ(Stored("recipeItems"), "[  ]");
    // The first star pays 1 evolution item and the second pays 2.
    EXPECT_EQ(UserProfile::GetEvo(stall->EvoDrop()), 1 + 2);

    for (int collection = 0; collection < 6; ++collection) UserProfile::AddToEvoCounter(stall->EvoDrop(), 2);
    EXPECT_EQ(UserProfile::GetEvo(stall->EvoDrop()), 3 + 2);
    EXPECT_EQ(UserProfile::GetEvoCounter(stall->EvoDrop()), 1);

    UserProfile::AddEnemyBubbles({{EnemyType::Boss_Blob, 1}, {stall->Type, 3}}, true);
    EXPECT_EQ(UserProfile::GetBubbles(stall->Type), 6);
}

TEST_F(ProfileRules, ArenaKeysKeepThePartOfAPeriodAlreadyServed) {
    UserProfile::SetArenaKeys(3);
    Clock::Advance(kHour);
    UserProfile::SetArenaKeys(2);
    Clock::Advance(4 * kHour);
    UserProfile::CheckForArenaKeys();
    // The period runs from the first spending, through the second: 1 + 4 hours make two full
    // periods of 2 hours, so 2 keys become 4 and 1 hour is left. Had spending restarted the
    // period, that hour would be lost.
    EXPECT_EQ(UserProfile::ArenaKeys(), 4);
    EXPECT_EQ(UserProfile::NextArenaKeyTimerSecs(), kHour);

    Clock::Advance(100 * kHour);
    UserProfile::CheckForArenaKeys();
    // 100 hours are enough for 50 keys, but the count stops at the cap of 5.
    EXPECT_EQ(UserProfile::ArenaKeys(), 5);
}

TEST_F(ProfileRules, ClearingTheLastFloorEndsTheSeason) {
    UserProfile::CreateNewArena(true);
    for (const LevelPtr& floor : ArenaDB::GetCurrentArena()) {
        // Advancing must move on by one floor in arena order, and cooling down must not begin
        // before the last floor is cleared.
        EXPECT_EQ(ArenaDB::CurrentFloorData, floor);
        EXPECT_FALSE(UserProfile::IsArenaCoolingDown());
        UserProfile::AdvanceArenaLevel(true);
    }
    EXPECT_TRUE(UserProfile::IsArenaCoolingDown());
    EXPECT_FALSE(UserProfile::IsArenaAffordable());

    // A run lasts 48 hours and its cool-down ends 60 hours after the start. Clearing all floors
    // early leaves just the 12 hours between those two to wait.
    Clock::Advance(12 * kHour + 1);
    UserProfile::SaveArenaResults(true, 90);
    EXPECT_EQ(Stored("arenaCoins"), "90");
    // Saving the results moves on to the first floor of the second arena, with a full 48 hours
    // again.
    EXPECT_EQ(ArenaDB::CurrentFloorData, ArenaDB::GetAllArenas()[1][0]);
    EXPECT_EQ(UserProfile::ArenaRemainingSecs(), 48 * kHour);
}

TEST_F(ProfileRules, AnEarlyArenaShopIsOrderedScaledAndWithoutEvolutionItems) {
    using enum ItemType;
    const std::vector order{Energy, Spice, Token, Figurine};
    for (int season = 0; season < 30; ++season) {
        UserProfile::CreateNewArena(false);
        EXPECT_LT(UserProfile::ArenaBonusColor(), TileType::Pink);
        std::vector<std::pair<std::ptrdiff_t, int>> places;
        std::set<int> tokenAmounts;
        for (const ArenaOfferPtr& offer : UserProfile::GetArenaShopItems()) {
            ASSERT_THAT(order, Contains(offer->Type));
            // Pairs compare by place first and then by price, so one sorted check covers both the
            // order of the kinds and rising prices within a kind.
            places.emplace_back(std::ranges::find(order, offer->Type) - order.begin(), offer->Price);
            if (offer->Type == Token) tokenAmounts.insert(offer->Amount);
        }
        EXPECT_TRUE(std::ranges::is_sorted(places));
        // The set drops repeated amounts. With 5, 10 and 15 tokens on offer the largest must be 5
        // x 3, so amounts rise in steps of 5 without a gap.
        EXPECT_EQ(*tokenAmounts.rbegin(), 5 * std::ssize(tokenAmounts));
    }

    UserProfile::SetArenaCoins(1000);
    // Energy comes first in the shop, by rising price, so index 1 is the dearer energy offer: it
    // takes 800 of the 1000 coins and gives 80 energy.
    const ArenaOfferPtr largeEnergy = UserProfile::GetArenaShopItems().at(1);
    UserProfile::PurchaseArenaItem(*largeEnergy);
    EXPECT_EQ(std::tuple(UserProfile::ArenaCoins(), UserProfile::Energy(), largeEnergy->Purchased),
              std::tuple(200, 30 + 80, true));
}

TEST_F(ProfileRules, EverySpiceTheArenaShopDrawsIsPricedFromItsTable) {
    const ArenaOfferData::ArrayTable& table = Tuning::ArenaShopStats.At(ItemType::Spice);
    for (const LevelDrop spice : EnumValues<LevelDrop>()) {
        if (!IsDropSpice(spice)) continue;
        SCOPED_TRACE(ToString(spice));
        // With one possible spice, the spice offer drawn next has to be this one. The list must be
        // set before the shop is drawn.
        UserProfile::IngPossibleDrops = {spice};
        UserProfile::ResetArenaShopItems(false);
        const auto offers = UserProfile::GetArenaShopItems();
        const auto offer = std::ranges::find(offers, ItemType::Spice, [](const ArenaOfferPtr& o) { return o->Type; });
        ASSERT_NE(offer, offers.end());
        const int tier = (*offer)->TierArrayIndex;
        ASSERT_LT(tier, std::ssize(table._Prices));
        // The same tier picks both price and amount, so an offer cannot pair the price of one tier
        // with the amount of another.
        EXPECT_EQ(std::pair((*offer)->Price, (*offer)->Amount), std::pair(table._Prices[tier], table._Amounts[tier]));
        if (spice >= LevelDrop::ingredient_04_Wasabi) EXPECT_EQ(tier, 4);
    }
}

TEST_F(ProfileRules, BundlesBeginWithTheStarterPackAndThenTakeTurns) {
    // Only a hero who is a few figurines short is offered.
    for (int hero : {5, 6}) UserProfile::AddFigurines(hero, HeroDB::GetData(hero)->FigCost() - 4, true);
    EXPECT_FALSE(UserProfile::GetBundleData(false));
    EXPECT_FALSE(UserProfile::GetBundleData(true));
    for (BundleTypes expected : {BundleTypes::Starter, BundleTypes::Fig, BundleTypes::Chest, BundleTypes::Fig}) {
        const int hero = UserProfile::GetBundleData(false)->HeroIndex;
        // The offer is read before and after a restart: the hero on sale has to be the same, so
        // the draw must have been stored.
        Restart();
        const BundlePtr offer = UserProfile::GetBundleData(false);
        EXPECT_EQ(std::tuple(offer->BundleType, offer->HeroIndex, offer->SoldOut()), std::tuple(expected, hero, false));
        // Buying supplies the figurines the hero lacks and makes him ready to unlock. He is then
        // no longer short of any, which is why the two figurine turns need two heroes.
        if (expected == BundleTypes::Fig) UserProfile::PurchaseFigBundle(*offer);
        EXPECT_EQ(HeroDB::GetData(hero)->IsReadyToUnlock(), expected == BundleTypes::Fig);

        // One second past the cycle the cool-down begins, and once that has passed too the next
        // turn of the loop finds a new offer.
        Clock::Advance(Tuning::BundleCycleInSecs + 1);
        EXPECT_TRUE(UserProfile::CheckForBundleCooldown());
        Clock::Advance(Tuning::BundleCooldownInSecs);
        EXPECT_FALSE(UserProfile::CheckForBundleCooldown());
    }

    for (int bought = 0; bought < 4; ++bought) UserProfile::PurchaseChestBundle(false);
    // Four purchases would lead to 4, but the index stops at 3.
    EXPECT_EQ(UserProfile::BundleChestIndex(), 3);
    // The dark campaign had no bundle at the start of this test; it has one once this tutorial
    // moment is set.
    UserProfile::SetTutorialMomentState(TutorialMoment::DarkModeIntro);
    EXPECT_EQ(UserProfile::GetBundleData(true)->BundleType, BundleTypes::Chest);
}

} // namespace
