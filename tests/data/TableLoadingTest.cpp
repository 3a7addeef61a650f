/*
 * Feeds the table loaders small or damaged files and checks what they keep, skip and log. A test
 * writes its CSV text with Provide, may override a row through RemoteSettings, calls Init on the
 * table and then asks it through its usual getters. Only tables whose Init is called again change;
 * the others keep the shipped data. The last test damages all the shipped files at random and
 * calls whatever might stumble over the result.
 */
#include "data/records/StoreData.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "profile/ProfileFixture.h"

using namespace Enums;
using namespace testing;

namespace {

/// Starts from the shipped tables, and loads from a folder of the test's own.
class TableLoading : public ProfileFixture {
protected:
    // Moves the resource root to the test's folder, so from the first call on, a table that was
    // not provided counts as a missing file if its Init runs.
    void Provide(const std::string& table, std::string_view text) {
        folder.Write("data/" + table + ".csv", text);
        Resources::SetRoot(folder.Path());
    }

    // Reads from the source tree and not through Resources, so it still finds the shipped file
    // after Provide has moved the root.
    static std::string Shipped(const std::string& table) {
        return *ReadFile(SourceDir() / "content/data" / (table + ".csv"));
    }

    /// A wave of `count` of the first enemy, then the cells from the level number on.
    static std::string Wave(std::string_view count, std::string_view rest) {
        // The count is cell 0 and the 17 commas leave cells 1 to 16 empty, so `rest` begins at
        // cell 17.
        return fmt::format("{}{}{}\n", count, std::string(17, ','), rest);
    }

    static std::string Level(int number, std::string_view boss = "") {
        // Ten cells from cell 17 on fill the 27 of a level row. They give an energy cost of 3 and
        // an attack boost of 150, which loads as 1.5.
        return Wave("1", fmt::format("{},3,0,9,6,gold_2x,{},0,150,100", number, boss));
    }

    static void SetRemote(std::string_view key, std::string_view row) {
        // The row goes into a JSON string as it is, so the line break that Wave adds must be
        // trimmed off, and a quote in a row would end the string early.
        RemoteSettings::LoadFromText(fmt::format(R"({{"{}": "{}"}})", key, Trim(row)));
    }

    TemporaryFolder folder;
};

TEST_F(TableLoading, ReadsEveryLineEndAndSkipsABadRowByName) {
    // Mixes \r\n, \r and \n. Blob2 fails on 'x' and Blob3 on the colour 77, which leaves two rows.
    // The last shows that enum cells may be numbers: type 3 is Mushroom and colour 3 Purple,
    // spaces ignored.
    Provide("EnemyDB", "title\r\nnames\rBlob, +7 ,8,2,a,Green\r\nBlob2,x,8,2,b,Red\n\nBlob3,1,8,2,c,77\n3,1,2,3,d, 3 ");
    EnemyDB::Init();
    ASSERT_EQ(EnemyDB::GetAllEnemies().size(), 2u);
    EXPECT_EQ(EnemyDB::GetEnemyData(EnemyType::Blob)->Damage, 7);
    EXPECT_EQ(EnemyDB::GetEnemyData(EnemyType::Mushroom)->TileType, TileType::Purple);
    // Lines are counted from 1 with the headers included, cells from 0.
    EXPECT_THAT(LoggedLines(), Contains(StartsWith("Data/EnemyDB, line 4, cell 1: 'x'")));
}

TEST_F(TableLoading, TakesOnlyASoundRemoteRowOfTheSameShapeAndTellsWhyOneIsLeftOut) {
    // The file's damage is 7 and the remote rows say 9, so the damage alone tells which row was
    // used. Cell 4, slime, is the key of the setting and has to match exactly, case included.
    Provide("EnemyDB", "\n\nBlob,7,8,2,slime,Green\n");
    const struct {
        const char* remote;
        int damage;
        const char* why;
    } cases[] = {
        {R"("Blob,9,8,2,slime,Green")", 9, nullptr},
        {R"("Blob,9,8,2,slime,Green,")", 7, "the row has 7 cells where the file's has 6"},
        {R"("Blob,9,8,2,Slime,Green")", 7, "cell 4 is 'Slime' where the file's is 'slime'"},
        {R"("Blob,9,?,2,slime,Green")", 7, "cell 2: '?' is not an integer"},
        {R"("Blob,9,8,0,slime,Green")", 7, "cell 3: 0 is less than 1"},
        {R"("")", 7, "the row is empty"},
        {"5", 7, "5 is not a row"},
        {R"(["Blob,9,8,2,slime,Green"])", 7, R"(["Blob,9,8,2,slime,Green"] is not a row)"},
    };
    for (const auto& [remote, damage, why] : cases) {
        RemoteSettings::LoadFromText(fmt::format(R"({{"slime": {}}})", remote));
        EnemyDB::Init();
        EXPECT_EQ(EnemyDB::GetAllEnemies().at(0).Damage, damage) << remote;
        if (why)
            EXPECT_THAT(LoggedLines(),
                        Contains(fmt::format(
                            "The remote setting slime is refused: {}, and line 3 of Data/EnemyDB is kept", why)));
    }
}

TEST_F(TableLoading, GroupsWavesIntoLevelsAndStages) {
    const std::string text =
        "\n\n\n" + Level(1, "boss") + Wave("2", "1") + Wave("", "") + Wave("0", "") + Level(5) + Level(1, "boss");
    Provide("LevelDB", text);
    Provide("LevelDB_dark", text);
    // Changes the first Beach level in the dark table only. Its cost cell of 5 is expected to come
    // out as 10.
    SetRemote("Level_01_01_dark", Wave("4", "1,5,0,9,6,xp_2x,boss,0,100,100"));
    LevelDB::Init();

    EXPECT_THAT(LevelDB::GetAllLevels(), ElementsAre(2, 1));
    EXPECT_THAT(LevelDB::GetSubLevel(StageType::Forest, 0)->Waves, ElementsAre(SizeIs(1), SizeIs(2), IsEmpty()));
    EXPECT_FALSE(LevelDB::GetSubLevel(StageType::Forest, 2));
    // Taken as a copy, since the same call answers for the other campaign once DarkMode is set.
    const LevelData light = *LevelDB::GetSubLevel(StageType::Beach, 0);
    // The level has the same cells as the first one in the Forest, but the first enemy column
    // stands for Crab on the Beach.
    EXPECT_THAT(light.Waves, ElementsAre(ElementsAre(EnemyType::Crab)));
    EXPECT_EQ(std::tuple(light.GlobalIndex, light.EnergyCost, light.AttackBoost, light.BossType),
              std::tuple(2, 3, 1.5f, EnemyType::Boss_Mushroom));

    StateManager::DarkMode = true;
    const LevelData dark = *LevelDB::GetSubLevel(StageType::Beach, 0);
    EXPECT_EQ(std::tuple(dark.IsDark, dark.EnergyCost, dark.Waves[0].size(), dark.BossType),
              std::tuple(true, 10, 4u, EnemyType::Boss_Mushroom));
}

TEST_F(TableLoading, ABadLevelTakesItsWavesWithItAndAMissingFileNothingElse) {
    // The second level fails on its cost, 'oops'. The wave of three after it must go too, or it
    // would be added to the first level, which is why each remaining level has exactly one wave.
    Provide("LevelDB", "\n\n\n" + Level(1) + Wave("1", "2,oops") + Wave("3", "") + Level(3));
    LevelDB::Init();
    ArenaDB::Init();
    EXPECT_THAT(LevelDB::GetStage(StageType::Forest),
                AllOf(SizeIs(2), Each(Pointee(Field(&LevelData::Waves, SizeIs(1))))));
    // Without a dark file there is still one stage, with nothing in it.
    EXPECT_THAT(LevelDB::GetAllStages(true, true), ElementsAre(IsEmpty()));
    EXPECT_FALSE(ArenaDB::GetCurrentArenaLevel());
}

TEST_F(TableLoading, ASkippedStallKeepsItsRowNumber) {
    // The Blob row is bad, but Mushroom must stay in the second place, as a stall's unlocking
    // level is found by row. The amounts 0-0-2-4-6 go by star: none for two stars, two Basil for
    // three.
    Provide("StoreDB", "\n\nBlob,Forest,oops\nMushroom,Forest,5,100,4,name,chapter,0,,Evo_Red_00,0-0-2-4-6\n");
    StoreDB::Init();
    const int firstBoss = LevelDB::GetStallUnlocks()[StageType::Forest][1];
    EXPECT_THAT(StoreDB::GetRestLevelRequirements(StageType::Forest), ElementsAre(0, firstBoss, 0, 0, 0));
    EXPECT_THAT(StoreDB::GetIngredientsRequirements(EnemyType::Mushroom, 2), IsEmpty());
    EXPECT_THAT(StoreDB::GetIngredientsRequirements(EnemyType::Mushroom, 3),
                ElementsAre(Pair(LevelDrop::ingredient_00_Basil, 2)));
}

TEST_F(TableLoading, AnEmptyAmuletLineStillTakesAGemstone) {
    Provide("AmuletDB", "names\n\nlabel,4,,x,9\n");
    AmuletDB::Init();
    // Level -1 is the first cell after the label, so level 1 is the third, where 'x' counts as no
    // requirement.
    EXPECT_THAT(AmuletDB::GetMaterialsRequirements(HeroClass::Royal, -1),
                ElementsAre(Pair(LevelDrop::gemstone_00_aquamarine, 4)));
    EXPECT_THAT(AmuletDB::GetMaterialsRequirements(HeroClass::Royal, 1), IsEmpty());
    EXPECT_FALSE(AmuletDB::GetData(HeroClass::Pirate));
}

std::string Mutated(const std::string& line) {
    // Junk with commas adds cells, "\r" breaks the line in two, and 99999999999 does not fit an
    // int.
    static const std::vector<std::string> kJunk{"",           "-1",          "0",     "None",  "99",
                                                "2147483647", "-2147483648", "1e99",  "1-2-x", "1-1-1-1-1-1-1-1",
                                                "\xff\xfe",   ",,,",         "Arena", "\r",    "99999999999"};
    // One line in eight is cut short at a random length; the others get one cell replaced.
    if (Random::Range(0, 8) == 0) return line.substr(0, Random::Range(0, static_cast<int>(line.size())));
    std::vector<std::string> cells = Split(line, ',');
    cells[Random::Range(0, static_cast<int>(cells.size()))] = Random::Pick(kJunk);
    return fmt::to_string(fmt::join(cells, ","));
}

/// Asks the tables what the screens would.
void UseEverything() {
    // The results are thrown away: the calls only have to come through whatever values the loaders
    // let in.
    for (const HeroPtr& hero : HeroDB::GetAllData()) {
        hero->UpdateHeroStats(hero->StarMax, hero->LevelStart());
        hero->CheckForBoosts(*hero);
        hero->OrderByValue();
        hero->PowerBoosted();
        hero->CoinCost();
    }
    for (const auto& row : StoreDB::GetAllStoreDataRaw()) {
        const StoreData stall(row.Type, 5, {}, 0);
        stall.IsNotifiable();
        stall.GetPayout();
        stall.GetDuration();
        stall.TileType();
    }
    for (const AmuletPtr& amulet : AmuletDB::GetAllData()) amulet->IsReadyToUpgrade();
    LevelDB::GetNodesByDrop(LevelDrop::token_Warrior);
    LevelDB::GetNodesByBubbleIngredient(EnemyType::Crab);
    ArenaDB::GetCurrentArenaLevel();
}

TEST_F(TableLoading, SurvivesThousandsOfMutatedRows) {
    int mutatedRows = 0;
    for (int round = 0; round < 30; ++round) {
        for (const char* table : {"EnemyDB", "LevelDB", "LevelDB_dark", "ArenaDB", "StoreDB", "HeroDB", "AmuletDB"}) {
            // Read afresh in each round, so that damage does not pile up.
            std::vector<std::string> lines = Split(Shipped(table), '\n');
            for (std::string& line : lines) {
                // Hits about 40 lines of a table whatever its length, headers included, and each
                // line of a table with 40 or fewer. That comes to some 8000 over 30 rounds, well
                // above the 5000 asked for at the end.
                if (Random::Range(0, static_cast<int>(lines.size())) >= 40) continue;
                line = Mutated(line);
                ++mutatedRows;
            }
            Provide(table, fmt::to_string(fmt::join(lines, "\n")));
        }
        // Loading waits until all seven files are written, so tables that consult each other see
        // the same round.
        for (auto init : {EnemyDB::Init, LevelDB::Init, ArenaDB::Init, StoreDB::Init, HeroDB::Init, AmuletDB::Init})
            init();
        UseEverything();
        // Half of the 140 enemies. Roughly 40 damaged lines leave about 100 intact, so falling
        // below 70 would mean that a bad row takes good ones with it.
        EXPECT_GT(EnemyDB::GetAllEnemies().size(), 70u) << "the sound rows still load";
    }
    EXPECT_GT(mutatedRows, 5000);
}

} // namespace
