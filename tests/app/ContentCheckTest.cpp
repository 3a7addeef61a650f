#include "app/ContentCheck.h"
#include "engine/services/ContentError.h"
#include "engine/services/Localization.h"
#include "support/TestSupport.h"

#include <fstream>

using namespace testing;

namespace {

namespace fs = std::filesystem;

TEST(ContentCheck, ReadsEverythingThatShips) {
    Resources::SetRoot(SourceDir() / "content");
    EXPECT_NO_THROW(ContentCheck::Run());
    EXPECT_THAT(LoggedLines(), Not(Contains(AnyOf(HasSubstr("skipped"), HasSubstr("NULL"), HasSubstr("missing")))));
}

/// One change to one file of the content; with no `to`, the file is removed.
struct Damage {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.file;
}

class DamagedContent : public TestWithParam<Damage> {
protected:
    /// A copy of the shipped content, but for its drawings, which the game reads only as baked.
    DamagedContent() {
        for (const fs::directory_entry& entry : fs::directory_iterator(SourceDir() / "content"))
            if (entry.path().filename() != "art")
                fs::copy(entry.path(), folder.Path() / entry.path().filename(), fs::copy_options::recursive);
        Resources::SetRoot(folder.Path());
    }

    void Apply(const Damage& damage) const {
        const fs::path file = folder.Path() / damage.file;
        if (!damage.to) {
            fs::remove(file);
            return;
        }
        std::string text = ReadFile(file).value();
        const size_t at = text.find(damage.from);
        ASSERT_NE(at, text.npos) << damage.from;
        std::ofstream(file, std::ios::binary) << text.replace(at, std::string_view(damage.from).size(), damage.to);
    }

    TemporaryFolder folder;
};

// The scenarios of tests/scenarios/content play the enemy, hero, stall and text tables as a player damages them.
const Damage kDamages[] = {
    {"data/LevelDB.csv", "1,3,0,12,7,", "1,3,0,twelve,7,", "data/LevelDB.csv, line 4, cell 20: 'twelve' is not an"},
    {"data/AmuletDB.csv", "", nullptr, "data/AmuletDB.csv is missing"},
    {"data/PayDB.json", "\"action_id\": 102,", "\"action_id\": 102", "data/PayDB.json, line 3, column"},
    {"data/Store/TotalPayDB.json", "{\"id\": 2, \"money\"", "{\"id\": 1, \"money\"",
     "data/Store/TotalPayDB.json, line 6, key \"id\": the id 1 is missing or repeated"},
    {"data/Store/OnLineDB.json", "", nullptr, "data/Store/OnLineDB.json is missing"},
    {"text/French.json", "{", "[", "text/French.json, line"},
    {"ui/Blackout.xml", "/>", ">", "ui/Blackout.xml:1: "},
    {"ui/popups/AmuletPopup.xml", "template=\"Button\" name=\"upgradeButton\"",
     "template=\"Buton\" name=\"upgradeButton\"", "ui/popups/AmuletPopup.xml:50: missing template \"Buton\""},
    // Attributes are read as the nodes and components that the layout makes read them, templates' ones included.
    {"scenes/Lobby.xml", "<node name=\"logoNest\">", "<node name=\"logoNest\" scale=\"two\">",
     "scenes/Lobby.xml:24: cannot read scale=\"two\""},
    {"ui/popups/ArenaPopup.xml", "from=\"0.5\" to=\"1\" seconds=\"0.5\"",
     "from=\"0.5\" to=\"1\" seconds=\"0.5\" bogus=\"1\"", "ui/popups/ArenaPopup.xml:43: unknown attribute \"bogus\""},
};

INSTANTIATE_TEST_SUITE_P(, DamagedContent, ValuesIn(kDamages), [](const auto& info) {
    std::string name = info.param.file;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST_P(DamagedContent, StopsTheStartWithTheFileAndThePlace) {
    Apply(GetParam());
    try {
        ContentCheck::Run();
        ADD_FAILURE() << "the damage went unseen";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), StartsWith("Cannot start, because a file of the game is damaged: "));
        EXPECT_THAT(error.what(), HasSubstr((folder.Path() / GetParam().message).string()));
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
        EXPECT_THAT([] { Localization::Verify("Elvish"); }, ThrowsMessage<ContentError>(HasSubstr(message))) << json;
    }
    Localization::SetLanguage("Elvish");
    EXPECT_EQ(Localization::Get("a"), "a");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("line 3, column 3: syntax error"), HasSubstr("missing text")));
    Localization::SetLanguage("English");
}

} // namespace
