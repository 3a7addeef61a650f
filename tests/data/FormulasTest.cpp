/*
 * Pins the results of the balance formulas, from hero stats and prices to remote settings and the
 * level finder, to worked numbers. The tests share one profile fixture and write straight to
 * static state such as UserProfile, Tuning and LevelDB before they ask for a result. The order
 * inside a test therefore matters: a setting or a profile change has to come before the object or
 * price that depends on it. A deliberate change of balance has to change the numbers here too.
 */
#include "data/records/BundleData.h"
#include "data/records/MarketItemData.h"
#include "data/records/StoreData.h"
#include "data/records/WhispData.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "profile/ProfileFixture.h"

using namespace Enums;
using namespace testing;

namespace {

using Formulas = ProfileFixture;

TEST_F(Formulas, HeroStatsGrowWithLevelAndStars) {
    struct Case {
        int stars, level, damage;
    };
    HeroData hero;
    hero.LoadStats({100, 800, 1, 1, 1, 1});
    // Level 500 lies far beyond what one star allows and still gives 800, the second of the two
    // damage numbers, so growth stops there.
    for (const Case& c : {Case{1, 1, 100}, {2, 21, 250}, {3, 41, 468}, {1, 500, 800}})
        EXPECT_EQ(HeroData(hero, c.stars, c.level).Damage(), c.damage) << c.level;

    // A hero that starts at three stars counts its own from 0, and -1 is raised to that. Its
    // levels then run from 40 to 60, and level 41 gives the same 468 as the three-star case above.
    hero.StarStart = 3;
    hero.UpdateHeroStats(-1, 41);
    EXPECT_EQ(std::tuple(hero.Stars, hero.Damage(), hero.LevelStart(), hero.LevelMax()), std::tuple(0, 468, 40, 60));
}

TEST_F(Formulas, ALeaderBoostsOnlyThoseItReaches) {
    HeroData leader, pirate, royal;
    leader.MyLeaderSkill = {LeaderSkillType::Health, 25, TileType::None, HeroClass::Pirate};
    pirate.Class = HeroClass::Pirate;
    pirate.LoadStats({10, 10, 10, 10, 100, 100});
    pirate.CheckForBoosts(leader);
    royal.CheckForBoosts(leader);
    // A boost of 25 percent turns 100 health into 125 and leaves damage at 10, as the skill names
    // health alone.
    EXPECT_EQ(std::pair(pirate.Health(), pirate.Damage()), std::pair(125, 10));
    EXPECT_FALSE(royal.IsBoosted());
    EXPECT_EQ(leader.MyLeaderSkill.StringFormatted(), "Raises the health of PIRATE heroes by 25%.");
    EXPECT_THAT(HeroData::BattleSkill(TileType::Purple, HeroTier::Rare).StringFormatted(), HasSubstr(" 30% "));

    const HeroPtr whisp = WhispData::GetWhispData(2);
    leader.MyLeaderSkill.ReachTile = TileType::Blue;
    whisp->CheckForBoosts(leader);
    EXPECT_EQ(std::tuple(whisp->TileType, whisp->Health(), whisp->TokenCost()), std::tuple(TileType::Blue, 50, 1));
}

TEST_F(Formulas, AHeroEvolvesAtItsTopLevelWithItsItems) {
    HeroData& hero = *HeroDB::GetData(0);
    hero.UpdateHeroStats(2, 40);
    EXPECT_FALSE(hero.IsReadyToEvolve());
    // The stars and the level stay as they were, so the items alone make the hero ready. Level 39,
    // one short, then undoes it with the items still there.
    UserProfile::AddEvos(HeroDB::GetEvoRequirements(0, 2), false);
    EXPECT_TRUE(hero.IsReadyToEvolve());
    hero.UpdateHeroStats(2, 39);
    EXPECT_FALSE(hero.IsReadyToEvolve());
    // At the highest star there is nothing left to evolve into, whatever the level.
    hero.UpdateHeroStats(hero.StarMax, 140);
    EXPECT_FALSE(hero.IsReadyToEvolve());
}

TEST_F(Formulas, AnAmuletClimbsTwentyFiveSteps) {
    UserProfile::SetTutorialMomentState(TutorialMoment::DarkModeIntro);
    AmuletData& amulet = *AmuletDB::GetData(HeroClass::Royal);
    int upgrades = 0;
    AmuletDB::Upgraded.Subscribe(&listener, [&] { ++upgrades; });
    // Raw levels count from 0 and the upgrades add up over the test: climbTo(4) makes five, and
    // climbTo(7) three more. The counter moves only through the Upgraded event, so an upgrade that
    // did not raise it would keep this loop running forever.
    const auto climbTo = [&](int rawLevel) {
        while (upgrades <= rawLevel) amulet.Upgrade();
    };

    // False asks for the boost in force and true for the one after the next upgrade: 1.0 now, 1.1
    // then.
    EXPECT_EQ(std::pair(amulet.GetBoost(false), amulet.UpgradeCost()), std::pair(1.0f, 0));
    EXPECT_FLOAT_EQ(amulet.GetBoost(true), 1.1f);
    climbTo(4);
    // Five upgrades fill a tier, and a full tier shows no price.
    EXPECT_EQ(std::pair(amulet.IsLeveledOut(), amulet.UpgradeCost()), std::pair(true, 0));
    climbTo(7);
    EXPECT_FLOAT_EQ(amulet.GetBoost(false), 1.32f);
    // Eight upgrades are one full tier of five and three steps of the next, hence three strokes.
    EXPECT_EQ(std::pair(amulet.Tier(), amulet.LevelFormatted()), std::pair(AmuletTier::Bronze, std::string("|||")));
    // The purse is set just before the step to be measured: 2000 falls to 200, so this upgrade
    // costs 1800.
    UserProfile::SetDarkGold(2000);
    climbTo(8);
    EXPECT_EQ(UserProfile::DarkGold(), 200);
    climbTo(24);
    EXPECT_TRUE(amulet.IsMaxedOut());
    // At the top there is no further step, so asking for the next boost gives the last one. The
    // hero's own amuletBoost has followed the upgrades.
    EXPECT_FLOAT_EQ(amulet.GetBoost(true), 1.9f);
    EXPECT_FLOAT_EQ(HeroDB::GetData(0)->amuletBoost, 1.9f);
}

TEST_F(Formulas, AnAmuletsPriceFromHugeBalanceValuesStopsAtTheTopOfTheCount) {
    UserProfile::SetTutorialMomentState(TutorialMoment::DarkModeIntro);
    // The base and a single increment already make 4000000000, above the largest int of
    // 2147483647, so a plain int sum would overflow.
    Tuning::AmuletPriceBase = Tuning::AmuletPriceIncremental = 2000000000;
    AmuletData& amulet = *AmuletDB::GetData(HeroClass::Royal);
    amulet.Upgrade();
    EXPECT_EQ(amulet.UpgradeCost(), std::numeric_limits<int>::max());
}

TEST_F(Formulas, AStallPaysInFivesAndSellsForItsDuration) {
    StoreData stall(EnemyType::Bee, 1, {}, 3);
    stall.edata.Payout = 123;
    // The payout is rounded down to a multiple of five, so 123 pays 120.
    EXPECT_EQ(stall.GetPayout(), 120);
    EXPECT_EQ(std::tuple(stall.GetDarkPayout(5), stall.GetDarkPayout(6), stall.GetEnemyBubbleReq(8)),
              std::tuple(0, 650, 16));

    stall.OpenStore(true);
    EXPECT_EQ(stall.EnemyBubbles(), 3);
    stall.OpenStore(false);
    EXPECT_EQ(stall.EnemyBubbles(), 0);
    // Tries both sides of the limit: one second before the duration the stall still counts, and at
    // the duration itself it is ready.
    Clock::Advance(stall.GetDuration() - 1);
    EXPECT_TRUE(stall.IsCounting());
    Clock::Advance(1);
    EXPECT_TRUE(stall.IsReadyToCollect());
    stall.UpgradeStoreStars();
    EXPECT_TRUE(stall.IsCounting()) << "a new star lengthens the running cycle";
}

TEST_F(Formulas, AFigurineBundleOffersAtLeastFive) {
    const HeroPtr hero = HeroDB::GetHeroesByTier({HeroTier::Epic}, false).front();
    // The offer rounds what is missing up to a multiple of five and never falls below five: 12
    // becomes 15, 10 stays, and 0 or a surplus of 7 still gives 5.
    for (const auto& [missing, offered] : {std::pair(12, 15), {10, 10}, {1, 5}, {0, 5}, {-7, 5}}) {
        // AddFigurines takes a difference, so what is already held is subtracted to land on the
        // same shortage whatever the pass before left. The bundle is built afterwards, as it reads
        // the shortage from the profile.
        UserProfile::AddFigurines(hero->Index, hero->FigCost() - missing - UserProfile::GetFigurines(hero->Index),
                                  false);
        const BundleData bundle(hero);
        EXPECT_EQ(bundle.FigReward, offered) << missing;
        // For 15 figurines this is 5000 + 2250 = 7250 gems.
        EXPECT_EQ(bundle.GemCost, 5000 + 150 * offered);
        EXPECT_EQ(bundle.BundleNameID, "shop_bundle_2");
    }
}

TEST_F(Formulas, MarketPricesRiseWithEachUnit) {
    EXPECT_EQ(MarketItemData(ItemType::Key, 0, 4, 0, false).GetItemBudget(3), 7500 + 2 * 10500);
    EXPECT_EQ(MarketItemData(ItemType::Energy, 0, 2, 0, false).Cost, 15000);
    EXPECT_EQ(MarketItemData(ItemType::Token, 0, 99, 0, false).ItemsLeft, 0);
    // Set before the item is built, since Cost is a field that the constructor fills.
    Tuning::ShopTokenCost = 25;
    Tuning::ShopTokenCostIncremental = 0;
    Tuning::ShopFigurineCost_Dark_Multiplier = 1.5f;
    const MarketItemData dark(ItemType::Token, 63, 0, 0, true);
    // The fraction is dropped once, after the whole sum: one unit is 25 x 1.5 = 37.5, so 37, but
    // two are 50 x 1.5 = 75 and not twice 37.
    EXPECT_EQ(std::pair(dark.Cost, dark.GetItemBudget(2)), std::pair(37, 75));
}

// Large conversions come cheaper: ten times 60000 coins costs only nine times 720 gems, which is
// 6480. A single coin still costs one gem.
TEST_F(Formulas, PricesAndPrizes) {
    for (const auto& [coins, gems] : {std::pair(1, 1), {4999, 80}, {60000, 720}, {600000, 6480}})
        EXPECT_EQ(Tuning::GetPriceOfCoinConversion(coins), gems) << coins;
    EXPECT_EQ(Tuning::GetSpeedUpCost(1), 5);
    EXPECT_EQ(std::pair(Tuning::GetEvoPrice(29), Tuning::GetSpicePrice(5)), std::pair(130, 44));
    EXPECT_EQ(std::pair(Tuning::GetMatchBonus(3), Tuning::GetMatchBonus(6)), std::pair(1.0f, 2.0f));
    EXPECT_EQ(std::pair(Tuning::GetArenaCoinPrize(0, 0), Tuning::GetArenaCoinPrize(10, 0)), std::pair(25, 0));
    EXPECT_EQ(Tuning::GetHeroUnlockFigurineRequirement(1, 65), 5);
    EXPECT_EQ(Tuning::GetRewardDistributionMax(ItemType::Material, 20), 4);
    EXPECT_EQ(Tuning::GetFXParticleAmount(ItemType::Gold, 70000), 24);
    // Small amounts show one particle for each piece, and large ones end at 24.
    EXPECT_EQ(std::pair(Tuning::GetFXParticleAmount(ItemType::Figurine, 3),
                        Tuning::GetFXParticleAmount(ItemType::Figurine, 1980)),
              std::pair(3, 24));
    // The reward call takes only a flag, so the floor has to be set here first; this is the last
    // floor of the current arena.
    ArenaDB::CurrentFloorData = ArenaDB::GetCurrentArena().back();
    EXPECT_EQ(std::pair(Tuning::GetArenaGoldReward(false), Tuning::GetArenaGoldReward(true)), std::pair(1000, 100));
}

TEST_F(Formulas, RemoteSettingsReachOnlyTheValuesWithAKey) {
    RemoteSettings::LoadFromText(
        R"({"InitialGold": 7, "InitialDarkGold": 7, "TimerLengthDefault": 4.5, "EndOfSale2": "soon",
                                     "BundleCycleInDays": 1, "DarkBundleEnergy_3": 7, "DarkFigBundleEnergy_2": 7})");
    // The text offers 7 for both kinds of gold, but only InitialGold takes it; InitialDarkGold
    // keeps 1000.
    EXPECT_EQ(std::tuple(Tuning::InitialGold, Tuning::InitialDarkGold, Tuning::InitialGems), std::tuple(7, 1000, 50));
    EXPECT_EQ(std::pair(Tuning::TimerLengthDefault, Tuning::TimerLength), std::pair(4.5f, 3.0f));
    EXPECT_EQ(Tuning::EndOfSale2, "soon");
    // BundleCycleInDays is no key for this value, so the cycle stays at four days.
    EXPECT_EQ(Tuning::BundleCycleInSecs, 4 * 86400);
    // The energy of row 3 answers to DarkBundleEnergy_3, while DarkFigBundleEnergy_2 reaches
    // nothing and row 2 keeps 150.
    EXPECT_THAT(Tuning::DarkFigBundlePackages(),
                ElementsAre(_, _, ElementsAre(150, 1200, 5000), ElementsAre(7, 2500, 9000)));
}

TEST_F(Formulas, ARemoteValueOfAnotherKindIsRefusedAsOneOutOfRangeIs) {
    const std::pair<const char*, const char*> odd[] = {{R"("60")", "60"}, {"[1]", "[1]"}, {"true", "true"},
                                                       {"null", "null"},  {"{}", "{}"},   {"-5", "-5"}};
    for (const auto& [number, text] : odd) {
        // The values go in as raw JSON, so the quotes around 60 make it a text; doubled braces
        // stand for single ones in the format. One load tries both settings, and -5 fails the
        // first by its range and the second by its kind.
        RemoteSettings::LoadFromText(fmt::format(R"({{"EnergyFillerSecs": {}, "EndOfSale2": {}}})", number, text));
        EXPECT_EQ(std::pair(Tuning::EnergyFillerSecs, Tuning::EndOfSale2), std::pair(420, std::string("nope")))
            << number;
    }
    for (const char* line : {R"(EnergyFillerSecs is refused: "60" is not a number, and 420 is kept)",
                             "EnergyFillerSecs is refused: [1] is not a number, and 420 is kept",
                             "EnergyFillerSecs is refused: {} is not a number, and 420 is kept",
                             "EnergyFillerSecs is refused: -5 is out of its range, and 420 is kept",
                             R"(EndOfSale2 is refused: true is not a text, and "nope" is kept)",
                             R"(EndOfSale2 is refused: -5 is not a text, and "nope" is kept)"})
        EXPECT_THAT(LoggedLines(), Contains(std::string("The remote setting ") + line));
}

TEST_F(Formulas, GradesShareTheTraitsOfTheirSpecies) {
    using enum EnemyType;
    // A type that is no later grade, such as Boss_Crab, is its own original.
    for (const auto& [type, original] : {std::pair(Spider2, Spider), {Boss_Crab, Boss_Crab}, {ArenaBear3, ArenaBear}})
        EXPECT_EQ(EnemyDB::GetEnemyTypeOriginal(type), original);
    // A grade may have an offset of its own: Blob3 differs from Blob2.
    EXPECT_EQ(EnemyDB::AttackOffsets.at(Blob3), Vec2(-1, -1));
    EXPECT_EQ(EnemyDB::AttackOffsets.at(Blob2), Vec2(0, -1));
    // The sizes count the entries for all grades, so adding a type with such a trait changes them.
    EXPECT_EQ(std::tuple(EnemyDB::SkillOffsets.size(), EnemyDB::AttackOffsets.size(), EnemyDB::ShadowSpecs.size()),
              std::tuple(6u, 103u, 109u));
}

TEST_F(Formulas, TheItemFinderKeepsALevelAfterABossInTheNextChapter) {
    const int firstOfSecondChapter = LevelDB::GetStallUnlocks()[StageType::Forest][1];
    LevelDB::CurrentStage = StageType::Forest;
    for (int level = 0; level < firstOfSecondChapter; ++level) {
        // BeatLevel takes only a number, so the stage and the level index must be set before each
        // call. The loop ends with the boss, the level just before the second chapter.
        LevelDB::CurrentLevelIndex = level;
        UserProfile::BeatLevel(2);
    }
    // Takes its map by value because the subscript operator is not const. A level that is not
    // listed gives chapter -1, which no expectation below accepts.
    const auto find = [&](LevelDB::NodesByStage found) {
        for (const LevelNodePtr& node : found[StageType::Forest])
            if (node->LevelIndex == firstOfSecondChapter) return std::pair(node->ChapterIndex, node->StarProgress);
        return std::pair(-1, 0);
    };
    // The drop is read from the level itself, so the test does not depend on which item that level
    // holds.
    const LevelDrop drop = LevelDB::GetSubLevel(StageType::Forest, firstOfSecondChapter)->Drop;

    EXPECT_EQ(find(LevelDB::GetNodesByDrop(drop)), std::pair(1, LevelNodeData::kLocked));
    EXPECT_EQ(find(LevelDB::GetNodesByBubbleIngredient(EnemyType::Mushroom)), std::pair(1, LevelNodeData::kLocked));
    // Beating the boss was not enough: the level stayed locked until its chapter was opened, and
    // only then is it next to play.
    UserProfile::UnlockChapter(StageType::Forest);
    EXPECT_EQ(find(LevelDB::GetNodesByDrop(drop)), std::pair(1, LevelNodeData::kNextToPlay));

    const LevelData& boss = *LevelDB::GetSubLevel(StageType::Forest, firstOfSecondChapter - 1);
    // The boss level's Blob count is the size of its first two waves plus the boss's extra
    // ingredients: waves of 3 and 4 would give 7 and that amount.
    EXPECT_EQ(LevelDB::GetEnemyList(StageType::Forest, firstOfSecondChapter - 1).Get(EnemyType::Blob),
              std::ssize(boss.Waves[0]) + std::ssize(boss.Waves[1]) + Tuning::BossIngredientAmount);
}

} // namespace
