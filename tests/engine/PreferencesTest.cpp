#include "engine/Engine.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <csignal>

using testing::Contains;
using testing::HasSubstr;

namespace {

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Open(folder.Path()); }
    void TearDown() override { Preferences::Close(); }
    void Restart() { Preferences::Open(folder.Path()); }

    TemporaryFolder folder;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    const std::string awkward = std::string("'; DROP TABLE preferences; 语") + '\0' + "言";
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("gone", 1);
    Preferences::Commit();
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, DeleteAllLeavesSideTablesAlone) {
    const Preferences::SideTable orders("orders");
    orders.Set("1", "gems");
    Preferences::SetInt("music", 1);
    Preferences::Commit();
    Preferences::DeleteAll();
    Restart();

    EXPECT_FALSE(Preferences::HasKey("music"));
    EXPECT_THAT(orders.Entries(), testing::ElementsAre(testing::Pair("1", "gems")));
}

TEST_F(PreferencesTest, AKillKeepsWholeCommitsOnly) {
    Preferences::Close();
    const auto playAndDie = [&] {
        Restart();
        Preferences::SetInt("gems", 50);
        Preferences::SideTable("orders").Set("1", "paid");
        Preferences::Commit();
        Preferences::SetInt("gems", 550);
        Preferences::SideTable("orders").Delete("1");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    Restart();
    EXPECT_EQ(Preferences::GetInt("gems"), 50);
    EXPECT_EQ(Preferences::SideTable("orders").Get("1"), "paid");
}

TEST_F(PreferencesTest, AFailedCommitIsReportedOnceAndRetried) {
    Preferences::SetInt("gold", 9);
    bool stored = false;
    {
        FullDisk full;
        for (int frame = 0; frame < 3; ++frame) stored |= Preferences::Commit();
    }
    EXPECT_FALSE(stored);
    EXPECT_THAT(LoggedLines(), testing::ElementsAre(HasSubstr("Cannot store")));

    EXPECT_TRUE(Preferences::Commit());
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 9);
}

TEST_F(PreferencesTest, ASecondCopyOfTheGameIsTurnedAway) {
    // The child's own store lets go of nothing: this process still holds the lock that they share.
    const auto secondCopy = [&] {
        try {
            Restart();
        } catch (const Preferences::OpenError& error) {
            fmt::print(stderr, "{}", error.what());
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(secondCopy(), testing::ExitedWithCode(1), "already running");
}

TEST_F(PreferencesTest, UnreadableDatabasesAreEachMovedAside) {
    for (const char* junk : {"the first text that is not a database", "the second text that is not a database"}) {
        Preferences::Close();
        folder.Write("preferences.db", junk);
        Restart();
    }
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("moved aside")).Times(2));
    EXPECT_THAT(*ReadFile(folder.Path() / "preferences.db.damaged"), HasSubstr("first"));
    EXPECT_THAT(*ReadFile(folder.Path() / "preferences.db.damaged-2"), HasSubstr("second"));

    Preferences::SetInt("gold", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST_F(PreferencesTest, TheLogFileTellsOfADamagedSave) {
    // The game takes the folder, and so reads the save, before it opens the log there.
    Preferences::Close();
    Log::CloseFile();
    folder.Write("preferences.db", "not a database");
    Restart();
    Log::OpenFile(folder.Path() / "gorvenne.log");
    Log::Info("opened");

    const std::string logged = ReadFile(folder.Path() / "gorvenne.log").value_or("");
    EXPECT_THAT(logged, HasSubstr("moved aside"));
    EXPECT_LT(logged.find("moved aside"), logged.find("opened"));
    Log::CloseFile();
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeIsAnError) {
    folder.Write("file", "");
    EXPECT_THROW(Preferences::Open(folder.Path() / "file" / "data"), Preferences::OpenError);
}

} // namespace
