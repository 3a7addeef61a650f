/*
 * Runs the game's content check over the shipped files, which must pass, and over copies with one
 * fault each, which must stop it with an error that names the file and the place. The fixture
 * copies the content into a temporary folder and points Resources at it; a case then applies its
 * damage, works out the message it expects and runs the check. Two more tests use the same fixture
 * to put other things, or huge files, where content should be, and the last reads language texts
 * alone. The resource root is shared by the whole process, so a test has to set it before it reads
 * anything.
 */
#include "app/ContentCheck.h"
#include "engine/render/Atlases.h"
#include "engine/services/ContentError.h"
#include "engine/services/Localization.h"
#include "support/TestSupport.h"

#include <chrono>
#include <fstream>
#include <sys/stat.h>

using namespace testing;

namespace {

namespace fs = std::filesystem;

TEST(ContentCheck, ReadsEverythingThatShips) {
    Atlases::Load(BakedDir());
    Resources::SetRoot(SourceDir() / "content");
    EXPECT_NO_THROW(ContentCheck::Run());
    // Not throwing is not enough: a loader may log a problem and carry on, so the log is searched
    // for the words such lines would use.
    EXPECT_THAT(LoggedLines(), Not(Contains(AnyOf(HasSubstr("skipped"), HasSubstr("NULL"), HasSubstr("missing")))));
}

/// One change to one file of the content; with no `to`, the file is removed.
struct Damage {
    // The path is relative to the content folder. It also makes the first part of the case's test
    // name.
    const char* file;
    // The first place in the file where this text stands is the one changed, so it must be long
    // enough not to match an earlier row. A case that removes the file leaves it empty, since it
    // is not read then.
    const char* from;
    // Null and empty differ: null removes the file, or goes with a cut, while an empty string
    // deletes just the text of `from`.
    const char* to;
    // It must begin with the file's path, because the test joins it to the temporary folder to get
    // the full path that the error shows. It may stop early, as the error need only contain it.
    const char* message;
    bool cut = false; ///< The file ends before the line that holds `from`, as a file cut short at a row.
};

// GoogleTest finds this by its argument's type, so it has to stay in the same namespace as Damage.
// Without it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file;
}

// GoogleTest builds a new fixture for every case, so each one starts from whole content and its
// damage cannot reach the next.
class DamagedContent : public TestWithParam<Damage> {
protected:
    /// A copy of the shipped content, but for its drawings, which the game reads only as baked.
    DamagedContent() {
        // Only the top level is walked here; the recursive option brings along what lies inside
        // each folder. Skipping art keeps the copy small, which counts because it is made once per
        // case.
        for (const fs::directory_entry& entry : fs::directory_iterator(SourceDir() / "content"))
            if (entry.path().filename() != "art")
                fs::copy(entry.path(), folder.Path() / entry.path().filename(), fs::copy_options::recursive);
        Resources::SetRoot(folder.Path());
        // The baked atlases come from the build and not from the copy, so picture names are
        // checked against the real pictures whatever a case damages.
        Atlases::Load(BakedDir());
    }

    // There are three outcomes: the file is removed, cut short before a line, or has one stretch
    // of text replaced. An edit to the shipped content that takes away the text a case looks for
    // is reported with that text.
    void Apply(const Damage& damage) const {
        const fs::path file = folder.Path() / damage.file;
        // A cut has no `to` either, so the flag must be tested too, or the file would be removed
        // instead of shortened.
        if (!damage.to && !damage.cut) {
            fs::remove(file);
            return;
        }
        std::string text = ReadFile(file).value();
        const size_t at = text.find(damage.from);
        ASSERT_NE(at, text.npos) << damage.from;
        // The cut goes back to the start of the line. For "h\nab\ncd" and a `from` of "b", found
        // at 3, the newline before is at 1, so all from 2 on goes and "h\n" stays. On the first
        // line rfind gives npos, which wraps to 0 when 1 is added, and the file ends up empty.
        if (damage.cut)
            text.erase(text.rfind('\n', at) + 1);
        else
            text.replace(at, std::string_view(damage.from).size(), damage.to);
        // Binary mode keeps the line ends as they were read. The stream is a temporary, so it is
        // closed at the end of this statement, and the check that follows reads the complete file.
        std::ofstream(file, std::ios::binary) << text;
    }

    TemporaryFolder folder;
};

/// Far deeper than any reader's bound: reading such a value by calls within calls would overflow the stack.
std::string NestedDeep(std::string_view open, std::string_view close) {
    // With "[" and "]" this gives 200,000 characters, while the messages in the table expect the
    // reader to give up past a depth of 100.
    std::string nested;
    for (int i = 0; i < 100'000; ++i) nested += open;
    for (int i = 0; i < 100'000; ++i) nested += close;
    return nested;
}

// The table keeps pointers into these three strings, so they must be defined above it and live as
// long. This one closes the deep value and then opens a text under a second key, which takes up
// the rest of the original line. The object around it is level 1 and the first bracket stands at
// column 12, so level 101 is the hundredth bracket, at column 111, as the case expects.
const std::string kDeepText = "\"Amber\": " + NestedDeep("[", "]") + ", \"Amber2\": \"";
// The levels lie six characters apart here. The innermost braces hold a key without a value, which
// is not valid JSON, but the depth has to be reported long before a reader gets that far.
const std::string kDeepPay = "\"payGameName\": " + NestedDeep("{\"a\": ", "}") + ", \"b\": ";
// The deep elements go in before the node, whose opening tag is put back at the end so that its
// closing tag still has a partner.
const std::string kDeepLayout = NestedDeep("<node>", "</node>") + "<node name=\"logoNest\">";

// The scenarios of tests/scenarios/content play the enemy, hero, stall, level and text tables as a player damages
// them, and the tables cut short.
const Damage kDamages[] = {
    {"data/LevelDB.csv", "1,3,0,12,7,", "1,3,0,twelve,7,", "data/LevelDB.csv, line 4, cell 20: 'twelve' is not an"},
    // Values that read as they should, but that the game cannot use.
    {"data/EnemyDB.csv", "Blob,14,50,3,enemyBlob,Green", "Blob,14,50,3,enemyBlob,Pink",
     "data/EnemyDB.csv, line 3, cell 5: 'Pink' is not one of Red to Green"},
    {"data/EnemyDB.csv", "Blob,14,50,3,", "Blob,14,50,0,", "data/EnemyDB.csv, line 3, cell 3: 0 is less than 1"},
    {"data/EnemyDB.csv", "Blob2,18,", "Blob,18,", "data/EnemyDB.csv, line 4, cell 0: another row has this enemy"},
    {"data/HeroDB.csv", "Red,Royal,20,240", "Pink,Royal,20,240",
     "data/HeroDB.csv, line 3, cell 0: 'Pink' is not one of Red to Green"},
    {"data/HeroDB.csv", "Warrior,0,0,1,5,0", "Warrior,0,0,1,9,0", "data/HeroDB.csv, line 3, cell 15: 9 is more than 7"},
    {"data/HeroDB.csv", "Attack,10,Red,None,0,Stock,,2", "Attack,10,Red,None,0,Stock,dark,2",
     "data/HeroDB.csv, line 3, cell 23: the hero of token_Warrior belongs to the light campaign"},
    {"data/LevelDB.csv", "1,,,,,,,,,,,,,,,1,1,1,3,0,", "6,,,,,,,,,,,,,,,1,1,1,3,0,",
     "data/LevelDB.csv, line 4: the wave has 6 enemies, and a battle fields 5"},
    {"data/LevelDB.csv", "ingredient_00_Basil,,0,69,81", "ingredient_00_Basil,,0,69,0",
     "data/LevelDB.csv, line 4, cell 26: 0 is less than 1"},
    {"data/LevelDB.csv", "ingredient_00_Basil,,0,69,81", "ingredient_00_Basil,boss,0,69,81",
     "data/LevelDB.csv, line 106: stage Forest has 6 boss levels, not 5"},
    {"data/LevelDB_dark.csv", "0,,,,,,1,,,,,,2,,,1,3,39,4,0,18,11,token_DARK_Rat", nullptr,
     "data/LevelDB_dark.csv, line 838: stage Desert has 4 boss levels, not 5", true},
    {"data/ArenaDB.csv", "1,3,1,1,0,Gold,500", "1,3,1,6,0,Gold,500",
     "data/ArenaDB.csv, line 4, cell 18: 6 is more than 5"},
    {"data/ArenaDB.csv", "1,3,1,1,0,Gold,500", "1,3,1,1,0,Figurine,500",
     "data/ArenaDB.csv, line 4, cell 20: 'Figurine' is not a prize that a floor can give"},
    {"data/StoreDB.csv", "Mushroom,Forest,10,", "Blob,Forest,10,",
     "data/StoreDB.csv, line 4, cell 0: 'Blob' stands where the stall of Mushroom goes"},
    {"data/StoreDB.csv", "Mushroom,Forest,10,", "Mushroom,Beach,10,",
     "data/StoreDB.csv, line 4, cell 1: 'Beach' stands where Forest goes"},
    {"data/StoreDB.csv", "Blob,Forest,5,", "Blob,Forest,0,", "data/StoreDB.csv, line 3, cell 2: 0 is less than 1"},
    {"data/AmuletDB.csv", "Royal emerald,2,", "Royal emerald,-2,",
     "data/AmuletDB.csv, line 2, cell 1: -2 is less than 0"},
    {"data/AmuletDB.csv", "Nomad emerald,", nullptr,
     "data/AmuletDB.csv, line 77: there is no row for the gemstone_00_emerald of the Nomad amulet", true},
    {"data/AmuletDB.csv", "", nullptr, "data/AmuletDB.csv is missing"},
    {"data/PayDB.json", "\"action_id\": 102,", "\"action_id\": 102", "data/PayDB.json, line 3, column"},
    {"data/Store/TotalPayDB.json", "{\"id\": 2, \"money\"", "{\"id\": 1, \"money\"",
     "data/Store/TotalPayDB.json, line 6, key \"id\": the id 1 is missing or repeated"},
    {"data/Store/OnLineDB.json", "", nullptr, "data/Store/OnLineDB.json is missing"},
    {"data/Store/FirstPayDB.json", "\"bindID\": 10}", "\"bindID\": 25}",
     "data/Store/FirstPayDB.json, line 3, key \"bindID\": there is no hero 25"},
    // Values past the bounds that keep what play makes of them in range, and gift values that play cannot give.
    {"data/HeroDB.csv", "Red,Royal,20,240,5,70,120,1680,", "Red,Royal,20,240,5,70,120,2147483647,",
     "data/HeroDB.csv, line 3, cell 7: 2147483647 is more than 500000"},
    {"data/HeroDB.csv", "Stock,,2,0-4,", "Stock,,2,0-10001,",
     "data/HeroDB.csv, line 3, cell 25: 10001 is more than 10000"},
    {"data/EnemyDB.csv", "Blob,14,50,", "Blob,14,100001,",
     "data/EnemyDB.csv, line 3, cell 2: 100001 is more than 100000"},
    {"data/LevelDB.csv", "1,,,,,,,,,,,,,,,1,1,1,3,0,12,7,", "1,,,,,,,,,,,,,,,1,1,101,3,0,12,7,",
     "data/LevelDB.csv, line 4, cell 17: 101 is more than 100"},
    {"data/LevelDB_dark.csv", "gemstone_00_emerald,,0,", "gemstone_00_emerald,,4,",
     "data/LevelDB_dark.csv, line 4, cell 24: 4 is more than 3"},
    {"data/ArenaDB.csv", "Gold,500,,120,113", "Gold,2147483647,,120,113",
     "data/ArenaDB.csv, line 4, cell 21: 2147483647 is more than 150000"},
    {"data/ArenaDB.csv", "Gold,500,,120,113", "Gold,500,,120,2147483647",
     "data/ArenaDB.csv, line 4, cell 24: 2147483647 is more than 100000"},
    {"data/StoreDB.csv", "Blob,Forest,5,150,", "Blob,Forest,5,2147483647,",
     "data/StoreDB.csv, line 3, cell 3: 2147483647 is more than 100000"},
    {"data/AmuletDB.csv", "Royal emerald,2,", "Royal emerald,10001,",
     "data/AmuletDB.csv, line 2, cell 1: 10001 is more than 10000"},
    {"data/Store/TotalPayDB.json", "{\"id\": 1, \"num\": 3000}", "{\"id\": 1, \"num\": 2147483647}",
     "data/Store/TotalPayDB.json, line 4, key \"num\": 2147483647 is more than 10000000"},
    {"data/Store/TotalPayDB.json", "{\"id\": 2, \"num\": 60}", "{\"id\": 2, \"num\": 60.7}",
     "data/Store/TotalPayDB.json, line 3, key \"num\": 60.7 is not a whole number"},
    {"data/Store/TotalPayDB.json", "{\"id\": 8, \"num\": 30}", "{\"id\": 8}",
     "data/Store/TotalPayDB.json, line 5, key \"num\": missing"},
    {"data/Store/FirstPayDB.json", "{\"id\": 1, \"num\": 10000}", "{\"id\": 1, \"num\": 1e12}",
     "data/Store/FirstPayDB.json, line 4, key \"num\": 1000000000000.0 is not a whole number"},
    {"data/Store/OnLineDB.json", "{\"id\": 1, \"num\": 300}", "{\"id\": 999, \"num\": 300}",
     "data/Store/OnLineDB.json, line 2, key \"id\": 999 is more than 20"},
    {"data/Store/OnLineDB.json", "{\"id\": 1, \"num\": 300}", "{\"id\": 3, \"num\": 300}",
     "data/Store/OnLineDB.json, line 2, key \"id\": 3 is no kind of reward that a gift gives"},
    {"data/Store/PassPayDB.json", "\"free\": [{\"id\": 1, \"num\": 300}]", "\"free\": [{\"id\": -1, \"num\": 300}]",
     "data/Store/PassPayDB.json, line 3, key \"id\": -1 is less than 0"},
    {"data/Store/PassPayDB.json", "\"level\": 34,", "\"level\": 101,",
     "data/Store/PassPayDB.json, line 12, key \"level\": 101 is more than 100"},
    {"data/Store/NewUserRewardDB.json", "\"ordmoney\": 98,", "\"ordmoney\": \"lots\",",
     "data/Store/NewUserRewardDB.json, line 2, key \"ordmoney\": \"lots\" is not a whole number"},
    {"data/Store/DailyTimePayDB.json", "\"num\": 12, \"bindID\": -1}", "\"num\": 12, \"isDark\": 2, \"bindID\": -1}",
     "data/Store/DailyTimePayDB.json, line 6, key \"isDark\": 2 is more than 1"},
    {"data/PayDB.json", "\"action_id\": 102, \"bundleType\": 0", "\"action_id\": 102, \"bundleType\": 7",
     "data/PayDB.json, line 3, key \"bundleType\": 7 is more than 6"},
    {"text/French.json", "{", "[", "text/French.json, line"},
    // A repeated key leaves only its last value in the object, and the fault is told where that value is.
    {"text/German.json", "\n  \"Amethyst\"", "\n  \"Amber\": 7,\n  \"Amethyst\"",
     "text/German.json, line 3, key \"Amber\": 7 is not a text"},
    {"text/German.json", "\"Amber\": \"", kDeepText.c_str(),
     "text/German.json, line 2, column 111: the value is nested more than 100 deep"},
    {"data/PayDB.json", "\"payGameName\": ", kDeepPay.c_str(),
     "data/PayDB.json, line 2, column 607: the value is nested more than 100 deep"},
    {"scenes/Lobby.xml", "<node name=\"logoNest\">", kDeepLayout.c_str(),
     "scenes/Lobby.xml:24: elements are nested more than 100 deep"},
    // Repeats multiply: these two lines would make ten billion nodes.
    {"scenes/Lobby.xml", "<node name=\"logoNest\">",
     "<node name=\"logoNest\"><repeat count=\"100000\"><repeat count=\"100000\"><node/></repeat></repeat>",
     "scenes/Lobby.xml:24: the layout makes more than 20000 elements"},
    {"data/ArenaDB.csv", "1,2,,,,,,,,,,,,,,1,3,1,1,0,Gold,500,", nullptr,
     "data/ArenaDB.csv, line 4: the table has no rows after its header", true},
    {"ui/Blackout.xml", "/>", ">", "ui/Blackout.xml:1: "},
    {"ui/popups/AmuletPopup.xml", "template=\"Button\" name=\"upgradeButton\"",
     "template=\"Buton\" name=\"upgradeButton\"", "ui/popups/AmuletPopup.xml:50: missing template \"Buton\""},
    // Attributes are read as the nodes and components that the layout makes read them, templates' ones included.
    {"scenes/Lobby.xml", "<node name=\"logoNest\">", "<node name=\"logoNest\" scale=\"two\">",
     "scenes/Lobby.xml:24: cannot read scale=\"two\""},
    {"ui/popups/ArenaPopup.xml", "from=\"0.5\" to=\"1\" seconds=\"0.5\"",
     "from=\"0.5\" to=\"1\" seconds=\"0.5\" bogus=\"1\"", "ui/popups/ArenaPopup.xml:43: unknown attribute \"bogus\""},
    // Names of pictures and texts, made as play makes them, a template's parameters told where they were given.
    {"data/HeroDB.csv", "Aldric,奥德里克,Warrior,", "Aldric,奥德里克,Nobody,",
     "data/HeroDB.csv, line 3, cell 11: there is no picture \"token_Nobody\""},
    {"data/EnemyDB.csv", "Blob,14,50,3,enemyBlob,", "Blob,14,50,3,Nobody,",
     "data/EnemyDB.csv, line 3, cell 4: there is no picture \"Nobody_bubble\""},
    {"data/StoreDB.csv", ",stall_name_blob,", ",stall_name_nobody,",
     "data/StoreDB.csv, line 3, cell 5: there is no text \"stall_name_nobody\""},
    {"data/StoreDB.csv", ",chapter_name_blob,", ",chapter_name_nobody,",
     "data/StoreDB.csv, line 3, cell 6: there is no text \"chapter_name_nobody\""},
    {"prefabs/lobby/ButtonBar.xml", "icon=\"icon_shop\" text=\"btn_shop\"", "icon=\"icon_nothing\" text=\"btn_shop\"",
     "prefabs/lobby/ButtonBar.xml:6, icon: there is no picture \"icon_nothing\""},
    {"prefabs/lobby/ButtonBar.xml", "icon=\"icon_shop\" text=\"btn_shop\"", "icon=\"icon_shop\" text=\"btn_shopp\"",
     "prefabs/lobby/ButtonBar.xml:6, text: there is no text \"btn_shopp\""},
    {"ui/popups/ArenaPopup.xml", "<label text=\"btn_shop\"", "<label text=\"btn_nothing\"",
     "ui/popups/ArenaPopup.xml:73, text: there is no text \"btn_nothing\""},
    {"data/StoreDB.csv", ",stall_name_blob,", ",,", "data/StoreDB.csv, line 3, cell 5: there is no text \"\""},
    {"ui/popups/SettingsPopup.xml", "icon=\"icon_{picture}\"", "icon=\"icons_{picture}\"",
     "ui/popups/SettingsPopup.xml:23, icon, made with ui/popups/SettingsPopup.xml:21, picture: there is no picture"},
    {"ui/popups/ArenaResultsPopup.xml", "prefix=\"ground_fx_\"", "prefix=\"ground_fxx_\"",
     "ui/popups/ArenaResultsPopup.xml:39, prefix: no picture's name begins \"ground_fxx_\""},
    {"prefabs/kit/BackButton.xml", "icon=\"icon_back\"", "icon=\"icon_backk\"",
     "prefabs/kit/BackButton.xml:2, icon: there is no picture \"icon_backk\""},
    {"text/German.json", "  \"btn_shop\": \"Laden\",\n", "",
     "text/German.json: there is no text \"btn_shop\", which English has"},
    {"text/English.json", "  \"btn_shop\": \"Shop\",\n", "",
     "text/English.json: there is no text \"btn_shop\", which Portuguese has"},
    {"text/German.json", "\"Amber\": \"", "\"Amber\": \"[-]",
     "text/German.json, line 2, key \"Amber\": [-] closes no colour"},
    // A product of the pay table is one that the store sells, of the kind and campaign that it sells it as.
    {"data/PayDB.json", "gorvenne.gems01\"", "gorvenne.gems91\"",
     "data/PayDB.json, line 3, key \"payGameName\": \"com.tarnvel.gorvenne.gems91\" is no product that the game sells"},
    {"data/PayDB.json", "\"action_id\": 301, \"bundleType\": 3", "\"action_id\": 301, \"bundleType\": 1",
     "data/PayDB.json, line 18, key \"bundleType\": com.tarnvel.gorvenne.bundle00 sells Chest, not 1"},
    {"data/PayDB.json", "\"action_id\": 102, \"bundleType\": 0, \"isDark\": false",
     "\"action_id\": 102, \"bundleType\": 0, \"isDark\": \"no\"",
     "data/PayDB.json, line 3, key \"isDark\": \"no\" is not true or false"},
    {"data/PayDB.json", "\"action_id\": 321, \"bundleType\": 3, \"isDark\": true",
     "\"action_id\": 321, \"bundleType\": 3, \"isDark\": false",
     "data/PayDB.json, line 26, key \"isDark\": com.tarnvel.gorvenne.bundle00_dark is of the dark campaign"},
    // A counted text has exactly the forms that its language's plural rules choose, each with its own placeholders and
    // the count's among them.
    {"text/German.json", "  \"level_turns_one\": \"_X_ Zug\",\n", "",
     "text/German.json: there is no text \"level_turns_one\", the form of \"level_turns\" that German's plural rules "
     "choose for 1"},
    {"text/Russian.json", "  \"level_turns_many\": \"_X_ ходов\",\n", "",
     "text/Russian.json: there is no text \"level_turns_many\", the form of \"level_turns\" that Russian's plural "
     "rules choose for 0"},
    {"text/French.json", "  \"level_turns_many\": \"_X_ tours\",\n", "",
     "text/French.json: there is no text \"level_turns_many\", the form of \"level_turns\" that French's plural rules "
     "choose for 1000000"},
    {"text/Russian.json", "\"level_turns_one\": \"_X_ ход\"", "\"level_turns_one\": \"ход\"",
     "text/Russian.json, line @, key \"level_turns_one\": the form has the placeholders none where \"level_turns\" "
     "has _X_"},
    {"text/Japanese.json", "\"shop_market_left\": \"残り_X_個\"", "\"shop_market_left\": \"残り個\"",
     "text/Japanese.json, line @, key \"shop_market_left\": a counted text has no _X_ where its count goes"},
    {"text/German.json", "\"min_remaining\": \"Noch _X_ Min.\"", "\"min_remaining\": \"Noch _Y_ Min.\"",
     "text/German.json, line @, key \"min_remaining\": a counted text has no _X_ where its count goes"},
    {"text/English.json", "  \"level_turns_one\": \"_X_ turn\",\n",
     "  \"level_turns_one\": \"_X_ turn\",\n  \"level_turns_few\": \"_X_ turns\",\n",
     "text/English.json, line @, key \"level_turns_few\": English's plural rules choose the form \"few\" for no "
     "count"},
    {"text/Russian.json", "  \"level_turns_one\": \"_X_ ход\",\n",
     "  \"level_turns_one\": \"_X_ ход\",\n  \"level_turns_two\": \"_X_ хода\",\n",
     "text/Russian.json, line @, key \"level_turns_two\": Russian's plural rules choose the form \"two\" for no "
     "count"},
    // Steps of a hero's evolutions are read as a stall's are.
    {"data/HeroDB.csv", "Stock,,2,0-4,", "Stock,,2,0-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1,",
     "data/HeroDB.csv, line 3, cell 25: '0-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1' has 20 steps, more than 6"},
    {"data/HeroDB.csv", "Stock,,2,0-4,", "Stock,,2,0--1-2,",
     "data/HeroDB.csv, line 3, cell 25: '0--1-2' is not a list of amounts, as 0-2-5"},
    {"data/HeroDB.csv", "Stock,,2,0-4,", "Stock,,2,-,",
     "data/HeroDB.csv, line 3, cell 25: '-' is not a list of amounts, as 0-2-5"},
    {"data/StoreDB.csv", "Evo_Green_00,2-0-4-0-10,", "Evo_Green_00,2-0-4-0-10-1,",
     "data/StoreDB.csv, line 3, cell 10: '2-0-4-0-10-1' has 6 steps, more than 5"},
    // Cells that name one of a few things.
    {"data/HeroDB.csv", "1680,Fighter,Aldric", "1680,Wizard,Aldric",
     "data/HeroDB.csv, line 3, cell 8: 'Wizard' is not 'Fighter', 'Guardian', 'Healer' or 'Striker'"},
    {"data/HeroDB.csv", "Attack,10,Red,None,0,Stock,,2", "Attack,10,Red,None,0,Stock,no,2",
     "data/HeroDB.csv, line 3, cell 23: 'no' is not empty or 'dark'"},
    {"data/LevelDB.csv", "ingredient_00_Basil,,0,69,81", "ingredient_00_Basil,Boss,0,69,81",
     "data/LevelDB.csv, line 4, cell 23: 'Boss' is not empty or 'boss'"},
    {"data/AmuletDB.csv", "Royal aquamarine,", "Royal emerald,",
     "data/AmuletDB.csv, line 3, cell 0: 'Royal emerald' is not 'Royal aquamarine'"},
    {"ui/popups/StallPopup.xml", "<sprite atlas=\"Town\" image=\"town_bunting\" at=\"-160",
     "<sprite atlas=\"Twon\" image=\"town_bunting\" at=\"-160",
     "ui/popups/StallPopup.xml:48, atlas: there is no atlas \"Twon\""},
    // Text where only elements belong is told on its own line.
    {"ui/popups/StallPopup.xml", "    <sprite atlas=\"Town\" image=\"town_bunting\" at=\"160",
     "    oops\n    <sprite atlas=\"Town\" image=\"town_bunting\" at=\"160", "ui/popups/StallPopup.xml:49: stray text"},
};

// GoogleTest allows only letters, digits and underscores in the name of a case, and wants each
// name once. Many cases damage the same file, so the index goes on the end: the first row becomes
// data_LevelDB_csv_0. Inserting a row therefore renames all the cases below it.
INSTANTIATE_TEST_SUITE_P(, DamagedContent, ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.file;
    // The cast matters because isalnum is undefined for a negative char, which a byte outside
    // ASCII can be.
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return fmt::format("{}_{}", name, info.index);
});

/// The message, where "line @" stands for the line of the damaged file that holds the text of the key it names, so that
/// a text added to the file above does not move what the case expects.
std::string Expected(const Damage& damage, const fs::path& file) {
    std::string message = damage.message;
    // Most rows give a fixed line number and leave unchanged on the next line.
    const size_t at = message.find("line @");
    if (at == message.npos) return message;
    // The search starts at the marker, so a key quoted earlier in the message is not taken. The 5
    // skips the word key, the space and the opening quote.
    const size_t key = message.find("key \"", at) + 5;
    // Both quotes and the colon are put back, so that level_turns does not match inside
    // level_turns_one, nor a key's name where it is only a value.
    const std::string quoted = "\"" + message.substr(key, message.find('"', key) - key) + "\":";
    // This is the file after its damage, so Apply has to come first: a row that adds a key can be
    // found only then, and added lines count.
    const std::string text = ReadFile(file).value();
    const size_t found = text.find(quoted);
    // ASSERT_NE cannot be used here, because it returns without a value and this function gives
    // back a string.
    EXPECT_NE(found, text.npos) << quoted;
    return message.replace(at + 5, 1, std::to_string(1 + std::count(text.begin(), text.begin() + found, '\n')));
}

// One run per row of the table. The game must refuse to start, and the error must tell the player
// which file to mend and where in it.
TEST_P(DamagedContent, StopsTheStartWithTheFileAndThePlace) {
    Apply(GetParam());
    const std::string expected = Expected(GetParam(), folder.Path() / GetParam().file);
    try {
        ContentCheck::Run();
        // Reaching this line means that the check accepted the damaged content. An exception of
        // another type is not caught below, and GoogleTest fails the case for it.
        ADD_FAILURE() << "the damage went unseen";
    } catch (const ContentError& error) {
        // The opening words are checked apart from the place, so that each row of the table need
        // hold only what is its own.
        EXPECT_THAT(error.what(), StartsWith("Cannot start, because a file of the game is damaged: "));
        // The whole message is joined on as if it were a file name, which puts the folder and a
        // slash before it. The error must therefore show the full path of the damaged copy, not
        // just its name within the content.
        EXPECT_THAT(error.what(), HasSubstr((folder.Path() / expected).string()));
    }
}

/// What a player's copying or tidying may leave in a file's place; reading a pipe would hold the start for ever.
TEST_F(DamagedContent, NamesWhatStandsInAFilesPlace) {
    // These tests borrow the fixture for its copy of the content and have no parameter, so
    // GetParam must not be called in them. Each entry pairs the expected words with a function
    // that puts the wrong thing at a free path; the link's target, "gone", does not exist.
    const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
        {"is not a regular file", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"is not a regular file", [](const fs::path& path) { fs::create_directory(path); }},
        {"is a link to nothing", [](const fs::path& path) { fs::create_symlink("gone", path); }},
    };
    // There is one file for each sort of content: a table, a language, a gift table, a popup and a
    // scene. With three replacements each, that makes fifteen runs of the check on one copy.
    for (const char* file : {"data/HeroDB.csv", "text/Korean.json", "data/Store/PassPayDB.json",
                             "ui/popups/RewardPopup.xml", "scenes/Splash.xml"}) {
        for (const auto& [problem, replace] : kinds) {
            const fs::path path = folder.Path() / file;
            // The suffix is added to the string, since joining it to the path would make it a file
            // inside a folder.
            const fs::path kept = path.string() + ".kept";
            // The real file is moved away first because making a pipe, a folder or a link fails
            // where something already stands.
            fs::rename(path, kept);
            replace(path);
            // All the other content is whole at this point, so the error can only be about this
            // path. The full stop after the problem is part of what is expected.
            EXPECT_THAT([] { ContentCheck::Run(); },
                        ThrowsMessage<ContentError>(HasSubstr(fmt::format("{} {}.", path.string(), problem))));
            // One call serves all three: it removes the pipe, the folder, which is empty, and the
            // link itself rather than what it points to.
            fs::remove(path);
            // The original has to be back before the next round, or the check could stop at this
            // file instead of the one being tried.
            fs::rename(kept, path);
        }
    }
}

/// A file grown to gigabytes, with nothing written in it, is refused by its size before any of it is read.
TEST_F(DamagedContent, RefusesAFileLargerThanItsKindMayBe) {
    // The second part is the size limit as the message words it for that sort of file. Popups and
    // prefabs share the wording and the limit for layouts.
    const std::pair<const char*, const char*> files[] = {
        {"data/HeroDB.csv", "4 MB that a table"},
        {"text/Korean.json", "2 MB that a language's texts"},
        {"data/Store/PassPayDB.json", "2 MB that a table of gifts or purchases"},
        {"ui/popups/RewardPopup.xml", "4 MB that a layout"},
        {"prefabs/kit/Button.xml", "4 MB that a layout"},
    };
    for (const auto& [file, bound] : files) {
        const fs::path path = folder.Path() / file;
        const fs::path kept = path.string() + ".kept";
        // The file is copied and not moved, because resize_file needs one in place to grow.
        fs::copy_file(path, kept);
        // 2 shifted left by 30 is 2,147,483,648 bytes, which a 32-bit int cannot hold, hence the
        // wider type. The added part reads as zeros, and a file system with sparse files gives it
        // no room on the disk.
        fs::resize_file(path, std::uintmax_t{2} << 30);
        // A steady clock is not moved by a change of the system's time, which could otherwise
        // upset the measurement.
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THAT([] { ContentCheck::Run(); }, ThrowsMessage<ContentError>(HasSubstr(fmt::format(
                                                     "{} is 2 GB, larger than the {} may be", path.string(), bound))));
        // The time covers the whole check up to the refusal, including the files read before this
        // one. Reading two gigabytes first would be likely to show here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << file;
        // Renaming onto a regular file replaces it, so the grown file need not be removed first,
        // as the folder in the test above must be.
        fs::rename(kept, path);
    }
}

TEST(Texts, AreReadWithTheLineAndKeyOfAWrongValue) {
    TemporaryFolder folder;
    Resources::SetRoot(folder.Path());
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"a\": \"A\",\n  \"b\": 5,\n  \"c\": \"C\"\n}", "Elvish.json, line 3, key \"b\": 5 is not a text"},
        {"{\"a\": \"A\",\n\"a\": \"B\"}", "Elvish.json, line 2, key \"a\": the key is there twice"},
        {"{\n\"a\": \"A\"\n\"b\": \"B\"}", "Elvish.json, line 3, column 3: syntax error"},
    };
    for (const auto& [json, message] : cases) {
        folder.Write("text/Elvish.json", json);
        // Verify is the strict way to read a language, and throws at the first fault. The JSON is
        // added to the output because three cases share this line.
        EXPECT_THAT([] { Localization::Verify("Elvish"); }, ThrowsMessage<ContentError>(HasSubstr(message))) << json;
    }
    // The same broken file is now read as play would read it: the fault is recorded and not
    // thrown, and the game goes on.
    Localization::SetLanguage("Elvish");
    // With no texts to look in, a key stands for itself, so a player sees "a" and not an empty
    // label.
    EXPECT_EQ(Localization::Own("a"), "a");
    // Exactly two faults are expected, in this order: the first from reading the language, the
    // second from asking for the text.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("line 3, column 3: syntax error"), HasSubstr("missing text")));
    // The chosen language outlives this test, so it is set back for those that run after it in the
    // same process.
    Localization::SetLanguage("English");
}

} // namespace
