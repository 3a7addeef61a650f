/*
 * Checks how the profile is written to its stored text and read back, whether that text is new,
 * old, damaged, from a later build or at odds with the tables. Most tests put a text in place
 * through the fixture's Restart variants, then compare UserProfile's answers, the text it writes,
 * and the copy set aside under userprofile_damaged when something could not be read. That copy
 * outlives a restart, so tests that run several damaged cases empty Preferences between them.
 * Helpers at the end of the file swap a content table for a changed one, to load a sound profile
 * against tables that lack some of its entries.
 */
#include "data/records/StoreData.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "profile/BoolPrefs.h"
#include "profile/ProfileFixture.h"
#include "profile/SaveLoadManager.h"

#include <nlohmann/json.hpp>

using Enums::StageType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using ProfileStorage = ProfileFixture;

TEST_F(ProfileStorage, ANewProfileHasExactlyTheStoredForm) {
    std::vector<std::string> stalls, heroes;
    // Every third enemy type has a stall, which makes 30 of them. A star count of -1 stands for
    // one that is not yet unlocked.
    for (int type = 0; type < 90; type += 3)
        stalls.push_back(fmt::format(R"(\"{},-1,NEVER,0\")", ToString(static_cast<Enums::EnemyType>(type))));
    for (int hero : {0, 1, 2})
        heroes.push_back(fmt::format(R"(\"{},{},{},\")", hero, HeroDB::GetData(hero)->StarStart,
                                     HeroDB::GetData(hero)->LevelStart()));
    std::string expected =
        R"({"totalPay":"0", "isGetFirstPay":"False", "isFirstCollectStoreOver":"False", )"
        R"("isFirstOpenStoreOver":"False", "isFirstNextLevelOver":"False", "isGetFirstDouble":"False", )"
        R"("isFirstPrimmGuideOver":"False", "isFirstPopFirstPayOver":"False", "energy":"30", "energytimer":"NEVER", )"
        R"("bundletimer":"NEVER", "hourlytimer":"NOW", "hourlytimer_Dark":"NEVER", "dailytimer":"NOW", )"
        R"("arenaKeyTimer":"NEVER", "droptimer":"NOW", "dark_droptimer":"NEVER", "gold":"250", "dark_keys":"0", )"
        R"("dark_gemKeys":"0", "dark_superGemKeys":"0", "keys":"0", "gemKeys":"0", "superGemKeys":"0", "gems":"50", )"
        R"("xp":"0", "stars":"0", "stars_dark":"0", "xplevel":"1", "timesPlayed":"0", "chestLevel":"0", )"
        R"("chestCounter":"0", "chapterProgress":"0,0,0,0,0,0", "chapterProgress_Dark":"0,0,0,0,0,0", )"
        R"("subLevels":"", "subLevels_Dark":"", "tokens":"[  ]", "figurines":"[  ]", "recipeItems":"[  ]", )"
        R"("evos":"[  ]", "evoCounter":"[  ]", "amulets":"[  ]", "restaurantStatus":"[ STALLS ]", )"
        R"("heroProgress":"[ HEROES ]", "deck":"0,1,2", "darkdeck":"99,99,99,99,99", "arenadeck":"", )"
        R"("market":"MARKET", "darkmarket":"", "refreshTokens":"[  ]", "gemRewards_dark":"[  ]", )"
        R"("gemRewards":"[  ]", "tutorialMoment":"None", "tutorialFlow":"Intro_00", "achievements":"None", )"
        R"("arenaKeys":"5", "arenaCoins":"0", "arenaProgress":"0", "arenaLevelProgress":"0", "arenaTimer":"NEVER", )"
        R"("arenaShopItems":"[  ]", "arenaBonusColor":"0", "arenaBonusClass":"0", "darkgold":"1000", )"
        R"("bundleDataIndex":"0", "bundleDataIndex_Dark":"0", "bundleType":"0", "bundleType_Dark":"0", )"
        R"("bundleHistory":"[  ]", "bundleHistory_Dark":"[  ]", "BundleChestIndex":"0", "BundleChestIndexDark":"0", )"
        R"("BundlePurchased":"False", "BundlePurchased_Dark":"False", "starterBundleAvailable":"True", )"
        R"("starterBundleAvailable_Dark":"True", "chestsOpenedCounter":"0", "isdiagonals":"True"})";
    // The market is drawn at random, so its text is taken from the profile itself and checked by
    // pattern further down.
    const StoredKeys placeholders{{"STALLS", fmt::to_string(fmt::join(stalls, ", "))},
                                  {"HEROES", fmt::to_string(fmt::join(heroes, ", "))},
                                  {"MARKET", Stored("market")},
                                  {"NEVER", "0001-01-01 00:00:00"},
                                  {"NOW", "2026-01-05 08:00:00"}};
    // The order matters: the stall texts put in first contain NEVER themselves, and that is
    // replaced in a later step.
    for (const auto& [placeholder, text] : placeholders) expected = ReplaceAll(expected, placeholder, text);

    EXPECT_EQ(UserProfile::RAW(), expected);
    // The first slot sells tokens of one of the three heroes a new profile has, and nothing has
    // been bought from any slot.
    EXPECT_THAT(Stored("market"), testing::MatchesRegex(",0,[012],0/,6,[0-9]+,0/,7,0,0"));
    // The number is the level times 100000 plus the XP: level 1 with 0 XP here.
    EXPECT_EQ(Preferences::GetInt("GORVENNE_SAVE"), 100000);
    EXPECT_THAT(UserProfile::UnlockedStages_Dark(), ElementsAre(StageType::Forest));
}

TEST_F(ProfileStorage, StartingProfilesAreSoundAndSurviveARoundTrip) {
    for (const char* name : {"fresh-no-tutorial", "mid-game", "late-game"}) {
        SCOPED_TRACE(name);
        const StoredKeys given = StartingProfile(name);
        RestartWithText(AsText(given));
        UserProfile::ResetArenaShopItems(true);
        const StoredKeys stored = Stored();
        // Just the keys named in the starting profile are compared; the others were filled with
        // defaults.
        for (const auto& [key, value] : given) EXPECT_EQ(stored.At(key), value) << key;
        EXPECT_EQ(UserProfile::StarCount(), UserProfile::GetTotalStars());

        const std::string before = UserProfile::RAW();
        // With the clock moved on, a time that loading stamps anew would make the two texts
        // differ.
        Clock::Advance(100);
        Restart();
        UserProfile::Save();
        EXPECT_EQ(UserProfile::RAW(), before);
        EXPECT_FALSE(WasDamaged());
    }
    // The last profile of the loop, late-game, is still loaded here.
    EXPECT_TRUE(UserProfile::IsDarkModeUnlocked());
    EXPECT_EQ(HeroDB::GetHeroesUnlockedCount(false) + HeroDB::GetHeroesUnlockedCount(true), 61);
}

TEST_F(ProfileStorage, ValuesMeanWhatTheirTextsSay) {
    // Levels are split by underscores, each with its stars and whether its drop is there. The
    // first has 3 stars and a taken drop; TRUE is read in spite of its case; the closing slash
    // opens Beach.
    RestartWith({{"subLevels", ",3,False_,2,TRUE_/"},
                 {"tutorialMoment", "Quickloot,  UnlockPrimm"},
                 {"heroProgress", R"(["4,2,7,"])"},
                 {"deck", "4"},
                 {"restaurantStatus", R"(["Blob,6,2026-01-05 07:00:00,12"])"},
                 {"arenaShopItems", R"(["120,1,8,0,1,2,"])"}});

    const auto forest = UserProfile::GetLevelProgress(StageType::Forest, false).value();
    ASSERT_EQ(forest.size(), 2u);
    EXPECT_TRUE(forest[0]->IsQuickLoot() && !forest[0]->DropAvailable && forest[1]->DropAvailable);
    EXPECT_THAT(UserProfile::UnlockedStages(), ElementsAre(StageType::Forest, StageType::Beach));
    // The moments are flags joined into one number. Their order and the extra space in the text do
    // not matter, and they are written back in an order of their own.
    EXPECT_EQ(ToInt(UserProfile::TutorialMomentState()), 130);
    EXPECT_EQ(HeroDB::GetData(4)->Level, 7);
    // One stall was given, and the other 29 are filled in.
    EXPECT_EQ(UserProfile::GetAllStoreData().size(), 30u);
    EXPECT_EQ(UserProfile::GetStoreData(Enums::EnemyType::Blob)->Stars(), 6);
    // The stored fields that are read here are the price 120, the kind 8 for energy, a 1 for
    // purchased and the tier 2.
    const ArenaOfferData offer = *UserProfile::GetArenaShopItems().at(0);
    EXPECT_EQ(std::tuple(offer.Price, offer.Type, offer.Purchased, offer.TierArrayIndex),
              std::tuple(120, Enums::ItemType::Energy, true, 2));
    EXPECT_EQ(Stored("tutorialMoment"), "UnlockPrimm, Quickloot");
    EXPECT_FALSE(WasDamaged());
}

TEST_F(ProfileStorage, MissingKeysTakeTheirDefaults) {
    RestartWithText(R"({"xplevel":"12", "xp":"345", "deck":"2,1", "unknown":"1"})");

    EXPECT_EQ(UserProfile::Gems(), Tuning::InitialGems);
    // A text without an energy entry is not treated as a new profile, which would start at 30.
    EXPECT_EQ(UserProfile::Energy(), Tuning::EnergyStartNew - Tuning::XpRewardEnergyCap);
    EXPECT_EQ(UserProfile::EnergyTime(), Clock::UtcNow());
    // A missing entry means false, although a new profile stores True.
    EXPECT_FALSE(UserProfile::IsDiagonals());
    EXPECT_THAT(UserProfile::Deck(), ElementsAre(2, 1));
    EXPECT_EQ(HeroDB::GetHeroesUnlockedCount(false), 3);
    EXPECT_NE(Stored("darkmarket"), "");
    // Level 12 with 345 XP gives 12 x 100000 + 345.
    EXPECT_EQ(Preferences::GetInt("GORVENNE_SAVE"), 1200345);
    EXPECT_FALSE(WasDamaged());
}

TEST_F(ProfileStorage, KeysOfALaterBuildAreWrittenBackWhereTheyStood) {
    RestartWithText(R"({"seasonPass2027":{"tier":3,"claimed":[1,2]}, "totalPay":"0", "petEgg":"blue\"ish", )"
                    R"("pet\u00e9":"", "gold":"9000", "isdiagonals":"True", "lastKey":7})");
    // Two rounds of writing and loading show that the unknown keys do not move or change over
    // time. One coin is added in each, so 9000 ends as 9002.
    for (int session = 0; session < 2; ++session) {
        UserProfile::SetGold(UserProfile::Gold() + 1);
        // Unknown keys stay next to the known key they followed. The escaped letter comes back as
        // its two UTF-8 bytes, so that last piece is an ordinary literal in which \x works.
        EXPECT_THAT(UserProfile::RAW(), StartsWith(R"({"seasonPass2027":{"tier":3,"claimed":[1,2]}, "totalPay":"0", )"
                                                   R"("petEgg":"blue\"ish", )"
                                                   "\"pet\xC3\xA9\":\"\", \"isGetFirstPay\""));
        EXPECT_THAT(UserProfile::RAW(), testing::EndsWith(R"("isdiagonals":"True", "lastKey":7})"));
        EXPECT_FALSE(WasDamaged());
        Restart();
    }
    EXPECT_EQ(UserProfile::Gold(), 9002);
}

TEST_F(ProfileStorage, OnlyWhatIsDamagedIsLost) {
    struct Case {
        const char* key;
        const char* given;
        // Compared as the start of the stored value, since some results are long lists or end in a
        // random draw.
        const char* keptStart;
        bool damaged = true;
    };
    // A number that cannot be read falls to its lowest value or default as a whole, but a list
    // loses just the bad item: 2,x,40,1 becomes 2,40,1. Where the position has a meaning the item
    // is replaced instead, so 4,x,2 becomes 4,0,2. Too much XP becomes 74, one short of the 75
    // that level 1 asks.
    const Case cases[] = {
        {"gold", "4000O", "0"},
        {"gold", "true", "0"},
        {"gold", "1e30", "0"},
        {"gold", "", "250"},
        {"arenaCoins", "99999999999", "0"},
        {"isdiagonals", "Fals", "True"},
        {"isdiagonals", " FALSE ", "False", false},
        {"arenaProgress", "x", "0"},
        {"deck", "99,1", "1"},
        {"darkdeck", "0,99,99,99,99", "99,99,99,99,99"},
        {"arenaProgress", "40", "40", false},
        {"xplevel", "120", "120", false},
        {"achievements", "1073741825", "1073741825", false},
        {"droptimer", "05/01/2026 8:00", "2026-01-05 08:00:00"},
        {"arenaProgress", "-1", "0"},
        {"arenaBonusColor", "5", "0"},
        {"chestLevel", "9", "4"},
        {"tutorialFlow", "Halfway", "Intro_00"},
        {"tutorialMoment", "HeroSkill, Nonsense", "HeroSkill"},
        {"deck", "2,x,40,1", "2,40,1"},
        {"darkdeck", "x", "99,99,99,99,99"},
        {"chapterProgress", "4,x,2", "4,0,2"},
        {"chapterProgress", "6,-1,2", "5,0,2"},
        {"tokens", R"(["1,5", "40,1", "1,9", "2", ["3,1"], "0,7"])", R"([ "1,5", "40,1", "0,7" ])"},
        {"evos", R"(["None,1", "Evo_Red_01,2"])", R"([ "Evo_Red_01,2" ])"},
        {"heroProgress", R"(["0,1,1,", "1,1,3,", "2,1,1,", "41,1,1,"])",
         R"([ "0,1,1,", "1,1,3,", "2,1,1,", "41,1,1," ])", false},
        {"heroProgress", R"(["x"])", R"([ "0,1,1,", "1,)"},
        {"subLevels", ",3,True_,x,False_,1,?_", ",3,True_,0,False_,1,True_"},
        {"restaurantStatus", "{}", R"([ "Blob,-1,)"},
        {"restaurantStatus", R"(["?", "Mushroom,3,never,8"])",
         R"([ "Blob,-1,0001-01-01 00:00:00,0", "Mushroom,3,0001-01-01 00:00:00,8", "Snake,-1,)"},
        {"restaurantStatus", R"(["Ye\"ti,1,2026-01-05 07:00:00,4"])",
         R"([ "Ye\"ti,1,2026-01-05 07:00:00,4", "Blob,-1,)", false},
        {"market", ",8,0,1/,7,0,0", ",0,"},
        {"market", ",8,0,1/,8,0,2/,8,0,3/,8,0,4", ",8,0,1/,8,0,2/,8,0,3"},
        {"arenaShopItems", R"(["5,1,0,40,0,0,", "5,1,1,0,0,0,", "5,1,8,0,0,0,"])",
         R"([ "5,1,0,40,0,0,", "5,1,8,0,0,0," ])"},
        // Past what play reaches: brought within it.
        {"xp", "2147483647", "74"},
        {"xp", "-1", "0"},
        {"xp", "15750", "15750", false},
        {"xp", "15751", "74"},
        {"xplevel", "-5", "1"},
        {"xplevel", "5000", "999"},
        {"keys", "-3", "0"},
        {"arenaKeys", "6", "5"},
        {"energy", "-1", "0"},
        {"deck", "2,1,2,0,1", "2,1,0"},
        {"deck", "50,0,1", "0,1"},
        {"heroProgress", R"(["0,1,300,", "1,1,1,", "2,1,1,"])", R"([ "0,1,20,", "1,1,1,")"},
        {"restaurantStatus", R"(["Blob,9,2026-01-05 07:00:00,12"])", R"([ "Blob,6,)"},
    };
    // An amount that differs from the default of 50 shows later that the rest of the profile was
    // kept and not made anew.
    UserProfile::SetGems(777);
    const std::string sound = UserProfile::RAW();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", c.key, c.given));
        // This removes the damaged copy of the case before, which would spoil the check of
        // WasDamaged. The sound text is then loaded first, because RestartWith changes a key of
        // what is stored at that moment.
        Preferences::DeleteAll();
        RestartWithText(sound);
        RestartWith({{c.key, c.given}});
        UserProfile::Save();
        EXPECT_THAT(Stored(c.key), StartsWith(c.keptStart));
        EXPECT_EQ(UserProfile::Gems(), 777);
        EXPECT_EQ(WasDamaged(), c.damaged);
        if (c.damaged) {
            // The whole stored text is kept, with the value as it was.
            const std::string member = fmt::format("\"{}\":{}", c.key, nlohmann::json(c.given).dump());
            EXPECT_THAT(Preferences::GetString("userprofile_damaged"), HasSubstr(member));
        }
    }
}

TEST_F(ProfileStorage, AValueStoredInAnotherFormIsNamedWhenItIsReplaced) {
    using Json = nlohmann::ordered_json;
    struct Case {
        const char* key;
        // Kept as JSON because StoredKeys can hold strings alone, and these cases need null,
        // lists, objects and plain numbers too. A plain number is accepted where one is meant, and
        // an empty text is fine for a list that may be empty.
        Json value;
        bool replaced;
    };
    const Case cases[] = {
        {"gold", nullptr, true},
        {"gems", "", true},
        {"tokens", Json::array({"1,5"}), true},
        {"isdiagonals", Json::object(), true},
        {"arenaCoins", 40, false},
        {"deck", "", false},
        {"subLevels_Dark", "", false},
    };
    const std::string sound = UserProfile::RAW();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Preferences::DeleteAll();
        Json profile = Json::parse(sound);
        profile[c.key] = c.value;
        RestartWithText(profile.dump());
        EXPECT_EQ(WasDamaged(), c.replaced);
        // No key occurs twice in the table, so lines logged for earlier cases do not add to this
        // count. A replaced value must be named exactly once.
        EXPECT_EQ(std::ranges::count_if(LoggedLines(),
                                        [&](const std::string& line) {
                                            return line.find(fmt::format("damaged ({})", c.key)) != std::string::npos;
                                        }),
                  c.replaced ? 1 : 0);
    }
}

TEST_F(ProfileStorage, BrokenTextsAreKeptAndWhatIsReadableIsSalvaged) {
    UserProfile::SetGold(4321);
    UserProfile::AddTokens(1, 6, true);
    // The cut falls inside the stall list. Gold and tokens are written before it, so they are
    // still whole and can be read.
    const std::string cutShort = UserProfile::RAW().substr(0, UserProfile::RAW().find("Mushroom"));
    RestartWithText(cutShort);
    EXPECT_EQ(UserProfile::Gold(), 4321);
    EXPECT_EQ(UserProfile::GetTokens(1), 6);
    EXPECT_THAT(LoggedLines(), testing::Contains(HasSubstr("damaged")));

    RestartWithText("rubbish");
    EXPECT_EQ(UserProfile::Energy(), Tuning::InitialEnergy);
    // The repaired profile was stored, so this further start finds nothing damaged and must not
    // add a third copy.
    Restart();
    EXPECT_EQ(Preferences::GetString("userprofile_damaged"), cutShort);
    // A second damaged text gets a numbered key of its own and does not overwrite the first.
    EXPECT_EQ(Preferences::GetString("userprofile_damaged_2"), "rubbish");
    EXPECT_FALSE(Preferences::HasKey("userprofile_damaged_3"));
}

// Makes one to three random edits. One in five replaces the whole text by a piece; the others put
// a piece over up to three characters, so an empty piece deletes. The pieces are separators,
// numbers at the limits of int and beyond, and words the profile uses.
std::string Mutated(std::string text, RandomStream& random) {
    static const std::vector<std::string> kPieces{"",  ",", "/",  "_",  "-1",          "2147483647", "-2147483648",
                                                  "0", "7", "99", "\"", "[",           "None",       "\\",
                                                  "2", "-", "41", "]",  "99999999999", "True"};
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
        const int at = random.Range(0, static_cast<int>(text.size()));
        const std::string& piece = kPieces[random.Range(0, static_cast<int>(kPieces.size()))];
        text = random.Value() < 0.2f ? piece : text.replace(at, random.Range(0, 4), piece);
    }
    return text;
}

/// Asks what the lobby asks of any profile that has just been loaded.
void VisitTheLobby() {
    // The results are ignored: what counts is that the calls get through without throwing. They
    // also change the profile, so a text to compare has to be taken beforehand.
    UserProfile::DisparityCheck();
    UserProfile::CheckForLootRefresh();
    UserProfile::CheckForArenaKeys();
    UserProfile::CheckForBundleCooldown();
    UserProfile::ArenaTotalKeysTimerSecs();
    UserProfile::LevelUpXP();
    UserProfile::AddToChestCounter();
    UserProfile::RecreateDeck(false, false);
    for (const StorePtr& stall : UserProfile::GetAllStoreData()) stall->IsNotifiable();
    UserProfile::CreateNewArena(true);
}

TEST_F(ProfileStorage, MutatedProfilesLoadAndPlay) {
    RestartWithText(AsText(StartingProfile("late-game")));
    // Bundles and an arena are set up first, so that their entries have contents that can be
    // mutated.
    UserProfile::ResetBundles();
    UserProfile::CreateNewArena(true);
    const StoredKeys sound = Stored();
    const std::string soundText = UserProfile::RAW();
    // The full count is for the sanitizers, where it can find most.
    const int rounds = __has_feature(address_sanitizer) ? 2000 : 150;

    // The fixed seed gives the same rounds in each run, and the trace below prints the text of a
    // failing one.
    RandomStream random(7);
    for (int round = 0; round < rounds; ++round) {
        StoredKeys keys = sound;
        for (auto& [key, value] : keys)
            if (random.Value() < 0.15f) value = Mutated(value, random);
        // Every fourth round edits the whole text, which can break the JSON itself. In the others
        // about 15 in 100 values are changed, and AsText escapes them, so the JSON stays valid and
        // the readers of the single values are put to work.
        const std::string text = round % 4 == 0 ? Mutated(soundText, random) : AsText(keys);
        SCOPED_TRACE(text);

        // Copies of damaged texts from earlier rounds would otherwise pile up under numbered keys.
        Preferences::DeleteAll();
        ASSERT_NO_THROW(RestartWithText(text));
        ASSERT_NO_THROW(VisitTheLobby());
        ASSERT_EQ(UserProfile::GetAllStoreData().size(), 30u);
        ASSERT_TRUE(UserProfile::GetMarketItemData(2));
    }
}

/// The shipped content with one table changed, while it lasts.
class ChangedTable {
public:
    // The whole data folder is copied and one file in the copy overwritten, since the root can
    // point to just one place. This reloads the tables but not the profile, so a test has to
    // restart afterwards.
    ChangedTable(const std::string& file, const std::function<std::string(std::string)>& change) {
        const std::filesystem::path shipped = SourceDir() / "content/data";
        std::filesystem::copy(shipped, folder.Path() / "data", std::filesystem::copy_options::recursive);
        folder.Write("data/" + file, change(ReadFile(shipped / file).value()));
        Resources::SetRoot(folder.Path());
        FixedTables::Load();
    }
    ChangedTable(const ChangedTable&) = delete;
    // The shipped tables are loaded again while the folder still exists, as members are destroyed
    // after this body has run.
    ~ChangedTable() {
        Resources::SetRoot(SourceDir() / "content");
        FixedTables::Load();
    }

private:
    TemporaryFolder folder;
};

// Keeps the first lines with their line ends, so the table is cut between rows. Heading lines
// count as well: 30 lines of the stall table leave 28 stalls. The text must have at least that
// many line ends.
auto FirstLines(size_t count) {
    return [count](const std::string& text) {
        size_t end = 0;
        for (size_t line = 0; line < count; ++line) end = text.find('\n', end) + 1;
        return text.substr(0, end);
    };
}

// Lines count from 1, as an editor shows them, and cells from 0. A line or cell that does not
// exist throws from at() instead of leaving the table unchanged.
auto WithCell(size_t line, size_t cell, std::string value) {
    return [=](const std::string& text) {
        std::vector<std::string> lines = Split(text, '\n');
        std::vector<std::string> cells = Split(lines.at(line - 1), ',');
        cells.at(cell) = value;
        lines[line - 1] = fmt::to_string(fmt::join(cells, ","));
        return fmt::to_string(fmt::join(lines, "\n"));
    };
}

TEST_F(ProfileStorage, WhatTheTablesDoNotHaveIsKeptOutOfPlayAndWrittenBackAsItWas) {
    struct Case {
        const char* file;
        std::function<std::string(std::string)> change;
        std::function<void()> inPlay;
        /// What play then leaves as it was.
        const char* key;
    };
    const Case cases[] = {
        // Kage, hero 1, is in the team and holds stars and tokens.
        {"HeroDB.csv", WithCell(4, 13, "99999"),
         [] {
             // The stored deck still names hero 1; he is just left out of the team in play.
             EXPECT_THAT(UserProfile::Deck(), ElementsAre(0, 2, 3, 4));
             EXPECT_FALSE(UserProfile::IsCharacterUnlocked(1));
             EXPECT_EQ(UserProfile::GetTokens(1), 0);
             // The first slot sells tokens of the missing hero, so it is empty in play, while the
             // slot after it keeps its place.
             EXPECT_FALSE(UserProfile::GetMarketItemData(0));
             EXPECT_TRUE(UserProfile::GetMarketItemData(1));
         },
         "heroProgress"},
        // Cut at a row boundary, in the fifth stage of each campaign.
        {"LevelDB.csv", FirstLines(600),
         [] {
             const size_t levels = LevelDB::GetStage(StageType::Swamp).size();
             EXPECT_LT(levels, 35u);
             // Progress is cut to the levels that the shortened table still has, and a stage with
             // no levels left has no progress at all.
             EXPECT_EQ(UserProfile::GetLevelProgress(StageType::Swamp, false).value().size(), levels);
             EXPECT_FALSE(UserProfile::GetLevelProgress(StageType::Desert, false));
         },
         "subLevels"},
        {"LevelDB_dark.csv", FirstLines(300),
         [] {
             EXPECT_LT(LevelDB::GetAllStages(true, true).size(), 4u);
             EXPECT_EQ(UserProfile::UnlockedStages_Dark().size(), LevelDB::GetAllStages(true, true).size());
         },
         "subLevels_Dark"},
        // The last two stalls.
        {"StoreDB.csv", FirstLines(30), [] { EXPECT_EQ(UserProfile::GetAllStoreData().size(), 28u); },
         "restaurantStatus"},
    };
    RestartWithText(AsText(StartingProfile("late-game")));
    // Kage's tokens are on sale too, and some have been bought.
    RestartWith({{"market", ",0,1,4/,8,0,0/,7,0,0"}});
    UserProfile::ResetArenaShopItems(true);
    // Taken after the shop was drawn, so this is the full text that must come back unchanged under
    // each of the changed tables.
    const std::string stored = UserProfile::RAW();
    const StoredKeys storedKeys = Stored();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        {
            // The tables change before the profile is loaded, so loading itself meets the gap. The
            // block ends before the next Restart, which then reads the same profile with the
            // shipped tables back in place.
            const ChangedTable table(c.file, c.change);
            RestartWithText(stored);
            c.inPlay();
            UserProfile::Save();
            EXPECT_EQ(UserProfile::RAW(), stored);
            EXPECT_FALSE(WasDamaged());
            // This comes last in the block because it changes the profile. After it, just the one
            // entry named by the case can be expected to be as before.
            EXPECT_NO_THROW(VisitTheLobby());
        }
        Restart();
        EXPECT_EQ(Stored(c.key), storedKeys.At(c.key));
        EXPECT_FALSE(WasDamaged());
    }
}

TEST_F(ProfileStorage, WhatTheTablesDoNotHaveGoesOnlyWithAFreshDraw) {
    struct Case {
        const char* key;
        const char* given;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"market", ",0,941,2/,8,0,0/,7,0,0", [] { UserProfile::ResetDailyMarket(true); }},
        {"arenaShopItems", R"(["5,1,0,941,0,0,", "5,1,8,0,0,0,"])", [] { UserProfile::ResetArenaShopItems(true); }},
        {"arenadeck", "941,1", [] { UserProfile::CreateNewArena(true); }},
    };
    // No table has a hero 941, so the number is easy to find again in the stored text.
    const std::string sound = UserProfile::RAW();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        RestartWithText(sound);
        RestartWith({{c.key, c.given}});
        UserProfile::Save();
        // Loading and saving alone must keep the unknown entry. Just the new draw, which replaces
        // the whole list, may drop it, and neither counts as damage.
        EXPECT_THAT(Stored(c.key), HasSubstr("941"));
        c.draw();
        EXPECT_THAT(Stored(c.key), Not(HasSubstr("941")));
        EXPECT_FALSE(WasDamaged());
    }
}

TEST_F(ProfileStorage, TheGatewayRefusesEmptyTextsAndPrefersTheFurtherSave) {
    // An empty text is not written, so the profile stored before is still there.
    SaveLoadManager::Save(UserProfile::UserKey, "");
    EXPECT_NE(UserProfile::RAW(), "");

    // Levels 2 and 10 show that the saves are compared as numbers: as text, 2 would come after 10.
    // Both orders of the arguments are tried, and an empty or broken text loses to a readable one.
    const std::string low = R"({"xplevel":"2"})", high = R"({"xplevel":"10"})";
    EXPECT_EQ(SaveLoadManager::CrossTestSave(high, low), high);
    EXPECT_EQ(SaveLoadManager::CrossTestSave(low, high), high);
    EXPECT_EQ(SaveLoadManager::CrossTestSave("", low), low);
    EXPECT_EQ(SaveLoadManager::CrossTestSave(low, "{"), low);

    EXPECT_TRUE(BoolPrefs::GetBool("x", true));
    // A key that is not stored gives the default. A stored 2 is read as false, even though the
    // default is true.
    Preferences::SetInt("x", 2);
    EXPECT_FALSE(BoolPrefs::GetBool("x", true));
}

} // namespace
