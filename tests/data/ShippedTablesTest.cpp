// What the screens, the tutorial and the economy take for granted about the tables in content/data.

#include "data/LanguageManager.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "data/tables/StoreDB.h"
#include "engine/services/Localization.h"
#include "profile/ProfileFixture.h"

#include <algorithm>
#include <set>

using namespace Enums;
using namespace testing;

namespace {

// Both ends are included. Sizes passed as bounds are converted to int.
auto Between(int low, int high) {
    return AllOf(Ge(low), Le(high));
}

// Light heroes come first, then the dark ones, in table order and not by Index; a caller that
// needs the index order has to sort.
HeroList AllHeroes() {
    HeroList heroes = HeroDB::GetAllData();
    for (const HeroPtr& hero : HeroDB::GetAllData_Dark()) heroes.push_back(hero);
    return heroes;
}

std::vector<LevelDrop> Drops(bool (*isOfKind)(LevelDrop)) {
    std::vector<LevelDrop> drops = EnumValues<LevelDrop>();
    std::erase_if(drops, std::not_fn(isOfKind));
    return drops;
}

/// The campaign's thirty chapters, cut after each boss level.
std::vector<LevelList> Chapters(bool isDark) {
    // The open chapter is always the last list. A boss level closes it by starting another, even
    // across a stage boundary, so a stage without a boss at its end would run on into the next
    // one.
    std::vector<LevelList> chapters(1);
    for (const LevelList& stage : LevelDB::GetAllStages(true, isDark))
        for (const LevelPtr& level : stage) {
            chapters.back().push_back(level);
            if (level->IsBoss()) chapters.emplace_back();
        }
    // The last boss leaves one empty list behind. Anything in it is a level after the final boss,
    // which belongs to no chapter; the list is dropped either way.
    EXPECT_THAT(chapters.back(), IsEmpty());
    chapters.pop_back();
    return chapters;
}

using ShippedTables = ProfileFixture;

TEST_F(ShippedTables, LoadWithoutASkippedRow) {
    EXPECT_THAT(LoggedLines(), Not(Contains(AnyOf(HasSubstr("skipped"), HasSubstr("NULL")))));
}

TEST_F(ShippedTables, EveryTokenHasItsHero) {
    // A new hero's token goes at the end of the list, light or dark, so heroes are paired with tokens by index.
    HeroList heroes = AllHeroes();
    std::ranges::sort(heroes, {}, [](const HeroPtr& hero) { return hero->Index; });
    const std::vector<LevelDrop> tokens = Drops(IsDropToken);
    ASSERT_EQ(heroes.size(), 61u);
    ASSERT_EQ(tokens.size(), 61u);
    // Starting with the empty string makes a blank name fail as a duplicate. Name and ZnName share
    // the set, so they must also differ from each other and from the names of other heroes.
    std::set<std::string> names{""};
    for (size_t row = 0; row < heroes.size(); ++row) {
        const HeroData& hero = *heroes[row];
        SCOPED_TRACE(hero.Prefix);
        // Code elsewhere in these tests turns a hero's Index straight into a LevelDrop, which
        // holds only while the two numbers agree.
        EXPECT_EQ(hero.Index, ToInt(tokens[row]));
        // A light hero with the prefix Warrior needs token_Warrior; a dark one would need
        // token_DARK_Warrior.
        EXPECT_EQ(ToString(tokens[row]), (hero.IsDark ? "token_DARK_" : "token_") + hero.Prefix);
        EXPECT_TRUE(names.insert(hero.Name).second && names.insert(hero.ZnName).second);
        // Exactly the heroes with index 0, 1 and 2 are free from the start.
        EXPECT_EQ(hero.UnlockAt == 0, hero.Index < 3);
        EXPECT_THAT(hero.StarStart, Between(1, hero.StarMax));
        EXPECT_LE(hero.StarMax, 7);
        // Steps below StarStart are checked too, so a row needs requirements for each star from 1
        // up to the one before StarMax.
        for (int stars = 1; stars < hero.StarMax; ++stars)
            EXPECT_THAT(HeroDB::GetEvoRequirements(hero.Index, stars), SizeIs(Between(1, 4)));
        for (const EnemyData& enemy : EnemyDB::GetAllEnemies()) EXPECT_THAT(enemy.Prefix, Not(StartsWith(hero.Prefix)));
    }
}

TEST_F(ShippedTables, TheFirstHeroesAreThoseOfTheTutorial) {
    const auto colour = [](int index) { return HeroDB::GetData(index)->TileType; };
    // The first three may swap colours among themselves, while heroes 3 and 4 below are tied to
    // theirs.
    EXPECT_THAT((std::array{colour(0), colour(1), colour(2)}),
                UnorderedElementsAre(TileType::Red, TileType::Yellow, TileType::Green));
    EXPECT_EQ(colour(3), TileType::Blue);
    EXPECT_EQ(colour(4), TileType::Purple);
    EXPECT_EQ(HeroDB::GetData(0)->StarStart, 1);
    for (int index : {3, 4, 63, 64}) EXPECT_EQ(HeroDB::GetRarityByIndex(index), HeroTier::Stock) << index;
    for (int index : {65, 66, 67}) EXPECT_NE(HeroDB::GetRarityByIndex(index), HeroTier::Stock) << index;
}

TEST_F(ShippedTables, EveryEvolutionItemHasOneStallAndAHeroThatSpendsIt) {
    std::set<Evos> spent, made;
    // Counting starts at StarStart, as an item asked for only below a hero's first star would
    // never be spent.
    for (const HeroPtr& hero : AllHeroes())
        for (int stars = hero->StarStart; stars < hero->StarMax; ++stars)
            for (const auto& [item, amount] : HeroDB::GetEvoRequirements(hero->Index, stars)) spent.insert(item);
    for (const auto& stall : StoreDB::GetAllStoreDataRaw()) made.insert(stall.Evo);
    EXPECT_EQ(spent.size(), 30u);
    // Equal sets work both ways: no stall makes an item nobody needs, and no hero needs an item
    // nobody makes. With 30 stalls in the table and 30 different items, each item has a single
    // stall.
    EXPECT_EQ(made, spent);
}

TEST_F(ShippedTables, EveryEnemyHasARow) {
    ASSERT_EQ(EnemyDB::GetAllEnemies().size(), 140u);
    // Types are looked up by number, so the 140 rows must cover 0 to 139 without a gap.
    for (int type = 0; type < 140; ++type) {
        const EnemyData* enemy = EnemyDB::GetEnemyData(EnemyType{type});
        ASSERT_TRUE(enemy) << type;
        EXPECT_LE(enemy->TileType, TileType::Green) << type;
        EXPECT_THAT((std::array{enemy->AttackPace, enemy->Damage, enemy->HealthCap}), Each(Ge(1))) << type;
    }
    EXPECT_EQ(EnemyDB::GetEnemyData(EnemyType::Blob)->TileType, TileType::Green);
    // A species takes three consecutive types, so species 1 has types 3, 4 and 5. Its boss must
    // have more than three times the health of the third.
    for (int species = 0; species < 30; ++species)
        EXPECT_GT(EnemyDB::GetEnemyData(EnemyDB::BossList[species])->HealthCap,
                  3 * EnemyDB::GetEnemyData(EnemyType{3 * species + 2})->HealthCap);
}

// The parameter is the campaign: true for dark, false for light.
class ShippedCampaign : public ProfileFixture, public WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, ShippedCampaign, Bool(), [](const auto& info) { return info.param ? "Dark" : "Light"; });

TEST_P(ShippedCampaign, HasHeroesOfEveryKindToDraw) {
    std::set<HeroTier> tiers;
    std::set<TileType> colours;
    std::set<HeroClass> classes;
    for (const HeroPtr& hero : HeroDB::GetCampaignData(GetParam())) {
        // Only heroes with odds above zero count towards the tiers, since the others cannot be
        // drawn. Colours and classes are counted over the whole campaign.
        if (hero->Odds > 0) tiers.insert(hero->Tier);
        colours.insert(hero->TileType);
        classes.insert(hero->Class);
    }
    EXPECT_THAT(tiers, IsSupersetOf({HeroTier::Common, HeroTier::Rare, HeroTier::Epic, HeroTier::Legendary}));
    EXPECT_THAT(colours, AllOf(SizeIs(5), Each(Le(TileType::Green))));
    EXPECT_THAT(classes, AllOf(SizeIs(6), Each(Ne(HeroClass::None))));
}

TEST_P(ShippedCampaign, FitsTheMap) {
    // The most levels a chapter may have, by its place among the five of its stage. Chapter 7 is
    // the third of stage 1 (7 % 5 = 2), so it may have 14.
    constexpr std::array kMostLevels{8, 9, 14, 16, 20};
    const std::vector<LevelList> chapters = Chapters(GetParam()), twins = Chapters(!GetParam());
    ASSERT_EQ(chapters.size(), 30u);
    for (size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        EXPECT_THAT(chapters[chapter], SizeIs(Between(6, kMostLevels[chapter % 5]))) << chapter;
        // Light and dark chapters must match in length, chapter by chapter.
        EXPECT_EQ(chapters[chapter].size(), twins.at(chapter).size()) << chapter;
        // The fifth chapter has to end where its stage ends: chapter 9 closes stage 9 / 5 = 1.
        if (chapter % 5 == 4)
            EXPECT_EQ(chapters[chapter].back(), LevelDB::GetAllStages(true, GetParam()).at(chapter / 5).back());
    }
    // GlobalIndex counts from 0 across all stages, so this stands for 255 levels.
    EXPECT_EQ(chapters.back().back()->GlobalIndex, 254);
}

TEST_P(ShippedCampaign, FitsTheBattle) {
    std::set<int> grids;
    // Counts chapters, and doubles as the enemy family that each level of the chapter must
    // contain.
    int species = 0;
    for (const LevelList& chapter : Chapters(GetParam())) {
        for (const LevelPtr& level : chapter) {
            SCOPED_TRACE(level->GlobalIndex);
            std::set<int> families;
            for (const LevelData::Wave& wave : level->Waves) {
                EXPECT_THAT(wave, SizeIs(Between(1, 5)));
                // Three consecutive types make a family, so types 6, 7 and 8 all give 2.
                for (EnemyType enemy : wave) families.insert(ToInt(enemy) / 3);
            }
            EXPECT_THAT(families, AllOf(Contains(species), SizeIs(Le(5u))));
            EXPECT_GE(level->Waves.size(), 2u);
            // The second requirement is at least the number of waves and strictly below the first.
            // With three waves and a first requirement of 9 it may be 3 to 8.
            EXPECT_THAT(level->StarRequirements[1], Between(level->Waves.size(), level->StarRequirements[0] - 1));
            EXPECT_THAT(level->ForceChest, Between(0, 3));
            EXPECT_THAT((std::array{level->AttackBoost, level->HealthBoost}), Each(Gt(0)));
            grids.insert(level->GridType);
        }
        ++species;
    }
    // Grids are gathered over the whole campaign, which must use each of the seven at least once
    // and no other.
    EXPECT_THAT(grids, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

TEST_P(ShippedCampaign, DropsAllOfItsOwnItemsAndNoOthers) {
    std::set<LevelDrop> dropped, wanted{LevelDrop::gold_2x, LevelDrop::xp_2x};
    for (const LevelList& chapter : Chapters(GetParam()))
        for (const LevelPtr& level : chapter) dropped.insert(level->Drop);
    // Materials belong to the dark campaign and spices to the light one. Comparing whole sets
    // catches both an item that never drops and one that drops in the wrong campaign.
    for (LevelDrop drop : Drops(GetParam() ? IsDropMaterial : IsDropSpice)) wanted.insert(drop);
    for (const HeroPtr& hero : AllHeroes())
        if (hero->IsDark == GetParam()) wanted.insert(LevelDrop{hero->Index});
    EXPECT_EQ(dropped, wanted);
}

TEST_F(ShippedTables, TheForestOpensAsTheTutorialExpects) {
    const LevelList& forest = LevelDB::GetStage(StageType::Forest);
    const auto blobs = [](int level) { return LevelDB::GetEnemyList(StageType::Forest, level).Get(EnemyType::Blob); };
    EXPECT_EQ(forest[0]->GridType, 0);
    for (int level = 0; level < 4; ++level) EXPECT_EQ(forest[level]->Waves.size(), 3u);
    // The bubbles the tutorial asks for must be there after two levels, counting each Blob in
    // them.
    EXPECT_GE(blobs(0) + blobs(1), Tuning::BubblesRequired);
    // The Warrior's token must first drop in the third level, the same one whose chest is fixed on
    // the next line. Moving one in the table means moving the other.
    EXPECT_EQ(LevelDB::GetNodesByDrop(LevelDrop::token_Warrior)[StageType::Forest].at(0)->LevelIndex, 2);
    EXPECT_EQ(forest[2]->ForceChest, 3);
    // One run through the first three levels may use up no more than half of the starting energy.
    EXPECT_LE(forest[0]->EnergyCost + forest[1]->EnergyCost + forest[2]->EnergyCost, Tuning::InitialEnergy / 2);

    EXPECT_LE(StoreDB::GetStoreDataRaw(EnemyType::Blob)->Duration, 240);
    // Each spice for the Blob stall's first star must already drop in the first chapter.
    for (const auto& [spice, amount] : StoreDB::GetIngredientsRequirements(EnemyType::Blob, 1))
        EXPECT_LT(LevelDB::GetNodesByDrop(spice)[StageType::Forest].at(0)->ChapterIndex, 1);
}

TEST_F(ShippedTables, EveryChapterHasAStallWithinReach) {
    const auto& stalls = StoreDB::GetAllStoreDataRaw();
    const std::vector<LevelList> chapters = Chapters(false);
    ASSERT_EQ(stalls.size(), 30u);
    for (int number = 0; number < 30; ++number) {
        SCOPED_TRACE(number);
        const StoreDB::StoreDataRaw& stall = stalls[number];
        // Stalls stand in chapter order, five to a stage, each named after the first type of its
        // species: stall 7 has type 21 and stage 1.
        EXPECT_EQ(ToInt(stall.Type), 3 * number);
        EXPECT_EQ(ToInt(stall.Stage), number / 5);
        EXPECT_TRUE(stall.Payout > 0 && stall.Payout % 5 == 0);
        // GlobalIndex starts at 0, so the index of a chapter's first level is also the number of
        // levels before it.
        const int levelsBefore = chapters.at(number).front()->GlobalIndex;
        // The first three stalls may ask for one star per earlier level, later ones for two and a
        // half, rounded down: 21 levels allow 52 stars. The first stall has no level before it and
        // so must be free.
        EXPECT_LE(stall.StarsRequirement, number < 3 ? levelsBefore : levelsBefore * 5 / 2);
        for (int stars = 1; stars < StoreDB::maxStars; ++stars)
            EXPECT_THAT(StoreDB::GetIngredientsRequirements(stall.Type, stars), SizeIs(Between(1, 4)));
    }
}

TEST_F(ShippedTables, FiveArenasHaveTenFloorsWithPrizesThatCanBeClaimed) {
    using enum ItemType;
    ASSERT_THAT(ArenaDB::GetAllArenas(), AllOf(SizeIs(5), Each(SizeIs(10))));
    for (const LevelList& arena : ArenaDB::GetAllArenas())
        for (const LevelPtr& floor : arena) {
            SCOPED_TRACE(floor->GlobalIndex);
            // Compares pointers: the top floor has to be a boss and no floor below it may be.
            EXPECT_EQ(floor->IsBoss(), floor == arena.back());
            // A floor that cost more keys than the cap could never be entered.
            EXPECT_THAT(floor->EnergyCost, Between(1, Tuning::ArenaKeysCap));
            EXPECT_THAT(floor->ArenaDrop, AnyOf(ArenaChest, Token, Spice, Gold, DarkGold, Gems, XP, Energy, Key));
            EXPECT_THAT(floor->Waves, Each(SizeIs(Between(1, 5))));
        }
}

TEST_F(ShippedTables, FilesHaveTheirShape) {
    struct Shape {
        const char* name;
        size_t cells;
        size_t lines; ///< 0 for any number.
    };
    // The cell count is all that keeps a remote arena row from replacing the level with the same key.
    for (const Shape& shape : {Shape{"ArenaDB", 25, 0},
                               {"LevelDB", 27, 0},
                               {"LevelDB_dark", 27, 0},
                               {"HeroDB", 54, 63},
                               {"EnemyDB", 6, 142},
                               {"StoreDB", 34, 32},
                               {"AmuletDB", 26, 91}}) {
        // Trimming takes off the final line break, which would otherwise count as one more line
        // with a single cell. Header lines do count: HeroDB has 61 heroes and two lines above
        // them.
        const std::vector<std::string> lines =
            Split(Trim(*Resources::ReadText(std::string("Data/") + shape.name)), '\n');
        if (shape.lines > 0) EXPECT_EQ(lines.size(), shape.lines) << shape.name;
        // Headers need the full number of cells as well. The split is at every comma, so no text
        // in a table may contain one.
        for (const std::string& line : lines) ASSERT_EQ(Split(line, ',').size(), shape.cells) << line;
    }
}

TEST_F(ShippedTables, EveryAmuletStepNeedsARowOfGemstones) {
    ASSERT_EQ(AmuletDB::GetAllData().size(), 6u);
    for (const AmuletPtr& amulet : AmuletDB::GetAllData())
        for (int level = -1; level < 24; ++level)
            EXPECT_THAT(AmuletDB::GetMaterialsRequirements(amulet->Class, level),
                        AllOf(SizeIs(Between(1, 4)), Each(Pair(_, Gt(0)))));
}

TEST_F(ShippedTables, EverythingHasANameInEveryLanguage) {
    std::vector<std::string> keys;
    for (const auto& stall : StoreDB::GetAllStoreDataRaw())
        keys.insert(keys.end(), {stall.NameKey, stall.ChapterKey, ToString(stall.Stage)});
    // Cuts the 14 characters of a start like "ingredient_00_", so ingredient_00_Basil gives the
    // key Basil. The number must keep two digits.
    for (LevelDrop spice : Drops(IsDropSpice)) keys.push_back(ToString(spice).substr(14));
    for (LevelDrop gemstone : Drops(IsDropMaterial)) keys.push_back(GetMaterialName(gemstone));
    // A class's amulet and a pack's hero of a class are named in one text each, which agrees with the class's word.
    for (const HeroPtr& hero : AllHeroes())
        keys.insert(keys.end(), {"amulet_of_" + ToString(hero->Class), "pack_mighty_" + ToString(hero->Class)});

    for (LanguageManager::Locations language : EnumValues<LanguageManager::Locations>()) {
        LanguageManager::SetLanguage(language);
        SCOPED_TRACE(ToString(language));
        for (const std::string& key : keys) EXPECT_TRUE(Localization::Has(key)) << key;
        // The finished skill texts may hold no underscore, the mark of a key that was left in
        // place of its words.
        for (const HeroPtr& hero : AllHeroes())
            EXPECT_THAT(hero->MyLeaderSkill.StringFormatted() + hero->MyBattleSkill.StringFormatted(),
                        Not(HasSubstr("_")));
    }
    // The language is shared by the whole program, so later tests would otherwise run in the last
    // one of the loop.
    LanguageManager::SetLanguage(LanguageManager::Locations::English);
}

} // namespace
