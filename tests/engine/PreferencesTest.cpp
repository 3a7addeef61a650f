/*
 * Drives the saved-game store through restarts, kills, full disks and damaged files, and checks
 * what survives and what is logged. The store is reached through static calls, so its state
 * belongs to the whole process; the fixture opens it on a temporary folder before a test and
 * closes it afterwards. The usual path is to write values, close the store, change the files
 * behind its back, restart and read again. Tests that edit the database file close the store
 * first. A derived fixture adds a judge of the player's state, which has to be in place before the
 * store opens, since opening is where the save is weighed against its last good copy.
 */
#include "engine/Engine.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/mount.h>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// GoogleTest makes a new instance for each test, and with it a new folder, but the store is static
// and would carry over without the closing in TearDown.
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Open(folder.Path()); }
    // Runs when the test's own locals are gone but the folder member still exists, so the closing
    // store finds its files where it left them.
    void TearDown() override {
        Preferences::Close();
        // A handler left in place would reach the next test with references to locals of one that
        // has ended.
        Preferences::OnFailure(nullptr);
    }
    // Opens the folder again without closing first. With a store still open, the tests count on
    // this to write what is pending: a key deleted just before it must be gone after it.
    void Restart() { Preferences::Open(folder.Path()); }
    std::filesystem::path Save() const { return folder.Path() / "preferences.db"; }

    /// As someone with sqlite3 would, while the game is closed.
    void RunSql(const std::string& sql) const {
        // A connection of its own, beside the store's, so callers close the store before they use
        // this.
        sqlite3* connection = nullptr;
        // A failed ASSERT returns from this helper alone; the test that called it goes on, marked
        // as failed.
        ASSERT_EQ(sqlite3_open(Save().c_str(), &connection), SQLITE_OK);
        // EXPECT rather than ASSERT, so that the connection is closed even when the statement
        // fails.
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(connection);
        sqlite3_close(connection);
    }

    TemporaryFolder folder;
};

// Covers the ways in which a type or a text could be lost in the database: a float with a whole
// value, digits stored as text, and a string that serves as both key and value.
TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    // Holds a quote that would end an SQL literal, characters of several bytes, and a zero byte in
    // the middle. A store that pasted it into a statement, or measured it as a C string, would
    // lose the end of it.
    const std::string awkward = std::string("'; DROP TABLE preferences; 语") + '\0' + "言";
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("gone", 1);
    Preferences::Commit();
    // Deleted after the commit and not committed again, so the restart itself has to store the
    // deletion.
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // The text "12" must not be turned into a number, so asking for an int gives the default of 5.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, DeleteAllLeavesSideTablesAlone) {
    // The handle is used again after the restart below, so it must work with whichever store is
    // open rather than the one it was made under.
    const Preferences::SideTable orders("orders");
    orders.Set("1", "gems");
    Preferences::SetInt("music", 1);
    Preferences::Commit();
    // Takes the preferences only. It is not committed, so the restart has to store it as well.
    Preferences::DeleteAll();
    Restart();

    EXPECT_FALSE(Preferences::HasKey("music"));
    EXPECT_THAT(orders.Entries(), testing::ElementsAre(testing::Pair("1", "gems")));
}

TEST_F(PreferencesTest, AKillKeepsWholeCommitsOnly) {
    // Closed in the parent, so that the child opens the store by itself and no lock held here
    // turns it away.
    Preferences::Close();
    const auto playAndDie = [&] {
        Restart();
        Preferences::SetInt("gems", 50);
        Preferences::SideTable("orders").Set("1", "paid");
        Preferences::Commit();
        // This and the deletion after it are never committed. If one of the two reached the disk,
        // the gems would stand at 550 beside an order still there, or at 50 with the order gone.
        Preferences::SetInt("gems", 550);
        Preferences::SideTable("orders").Delete("1");
        // SIGKILL cannot be caught and runs no destructors, so nothing gets a last chance to
        // write.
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
        // The disk is full for this block only; the commit after it finds room again.
        FullDisk full;
        // The results are gathered with an or, so one success among the three commits would show.
        // All three must fail and yet leave a single line in the log.
        for (int frame = 0; frame < 3; ++frame) stored |= Preferences::Commit();
    }
    EXPECT_FALSE(stored);
    EXPECT_THAT(LoggedLines(), testing::ElementsAre(HasSubstr("Cannot store")));

    // Nothing is set again, so this succeeds with the value that the failed commits kept pending.
    EXPECT_TRUE(Preferences::Commit());
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 9);
}

// The parent keeps the store open throughout, while a child process plays the second copy. A lock
// that hung on the lock file's name alone would be lost once that file is removed or another is
// renamed over it.
TEST_F(PreferencesTest, ASecondCopyOfTheGameIsTurnedAwayWhateverBecomesOfTheLockFile) {
    const std::filesystem::path lockFile = folder.Path() / "preferences.lock";
    // Run in the child but on the real folder, so each change starts from what the one before it
    // left there.
    const std::function<void()> changes[] = {
        [] {},
        [&] { std::filesystem::remove(lockFile); },
        [&] {
            folder.Write("other", "");
            std::filesystem::rename(folder.Path() / "other", lockFile);
        },
    };
    for (const auto& change : changes) {
        // The child's own store lets go of nothing: this process still holds the locks that they share.
        const auto secondCopy = [&] {
            change();
            try {
                Restart();
            } catch (const Preferences::OpenError& error) {
                // EXPECT_EXIT matches its pattern against what the child writes to stderr, so the
                // message has to go there.
                fmt::print(stderr, "{}", error.what());
                // Ends the child without running static destructors or exit handlers. If Open does
                // not throw, the function returns instead, which EXPECT_EXIT counts as a failure.
                std::_Exit(1);
            }
        };
        EXPECT_EXIT(secondCopy(), testing::ExitedWithCode(1), "already running");
    }
}

TEST_F(PreferencesTest, ATableOfTheStoresNameThatEntriesDoNotFitIsMovedAsideWithAllThatTheStoreHolds) {
    // The first has neither of the columns that an entry needs, the second refuses a row without a
    // note, and the third is a view, which takes no inserts. Only the fourth raises no error, so
    // it can be noticed only by looking whether the entry is there.
    const char* shapes[] = {
        "CREATE TABLE side_orders (id INTEGER)",
        "CREATE TABLE side_orders (key TEXT, value, note TEXT NOT NULL)",
        "CREATE VIEW side_orders AS SELECT 'a' AS key, 1 AS value",
        // One that takes the entries and quietly stores none of them.
        ("CREATE TABLE side_orders (key TEXT PRIMARY KEY, value); "
         "CREATE TRIGGER dropped BEFORE INSERT ON side_orders BEGIN SELECT RAISE(IGNORE); END"),
    };
    // Set once, before the loop, so it has to be carried over into the new save each time the old
    // one is moved aside.
    Preferences::SetInt("gold", 7);
    for (const char* shape : shapes) {
        Preferences::Close();
        // DROP TABLE fails on a view. It works in the round after the view's because by then the
        // store has put a proper table in its place.
        RunSql(std::string("DROP TABLE IF EXISTS side_orders; ") + shape);
        Restart();
        Preferences::SideTable("orders").Set("1", "paid");
        EXPECT_TRUE(Preferences::Commit()) << shape;
        // A second commit, to see that the store goes on working after the one that met the unfit
        // table.
        Preferences::SetInt("gems", 3);
        EXPECT_TRUE(Preferences::Commit()) << shape;

        Restart();
        EXPECT_EQ(Preferences::SideTable("orders").Get("1"), "paid") << shape;
        EXPECT_EQ(Preferences::GetInt("gold"), 7) << shape;
        EXPECT_EQ(Preferences::GetInt("gems"), 3) << shape;
        Preferences::SideTable("orders").Delete("1");
    }
    // Four shapes give four lines and four files. The first file gets the plain name ending in
    // .damaged, and the later ones are numbered from 2, so the last is number 4.
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("cannot hold the game's entries")).Times(4));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.db.damaged-4"));
}

TEST_F(PreferencesTest, WhatADamagedSaveLostOfThePreferencesComesFromItsLastGoodCopy) {
    const Preferences::SideTable orders("orders");
    orders.Set("1", "paid");
    Preferences::Commit();
    // Written last, so that it lies at the end of the file, on pages of its own.
    const std::string profile(20000, 'p');
    Preferences::SetString("profile", profile);
    // Closing is what brings the last good copy up to date, so the copy read below holds both the
    // order and the profile.
    Preferences::Close();
    const std::filesystem::path copy = folder.Path() / "preferences.db.last-good";
    const std::string copyWithTheOrder = *ReadFile(copy);

    // The order is delivered; a copy from before that, as a kill can leave it, still holds it.
    Restart();
    orders.Delete("1");
    Preferences::Close();
    // Closing has just renewed the copy without the order, so the older text is put back over it.
    folder.Write(copy.filename(), copyWithTheOrder);
    // Takes 4096 bytes off the end, one page at SQLite's default size. The profile's 20000 bytes
    // need about five such pages, so the cut falls within them and leaves the pages before it
    // whole.
    std::filesystem::resize_file(Save(), std::filesystem::file_size(Save()) - 4096);

    Restart();
    EXPECT_EQ(Preferences::GetString("profile"), profile);
    // The copy does hold the order, so its absence shows that side entries are not filled in from
    // there as preferences are.
    EXPECT_EQ(orders.Get("1"), std::nullopt) << "a side entry that the damaged file lacks may have been taken away";
    EXPECT_THAT(LoggedLines(), Contains(HasSubstr("the one that it had lost of the preferences was taken from")));
}

/// The player's state as a game would judge it: "played" is one with progress, as far as the number after it says,
/// with as many levels won as the number after "won", "new" a new player's, and any other text none at all. The gifts'
/// states are stored with it.
class PlayerStateTest : public PreferencesTest {
protected:
    // The judge is set before the base class opens the store, because opening already asks it what
    // the save and the copy hold.
    void SetUp() override {
        Preferences::KeepStateUnder(
            "state",
            [](std::string_view text) {
                using enum Preferences::Held;
                // A text that does not begin with "played" holds either a new player or nothing
                // that can be used.
                if (!text.starts_with("played")) return Preferences::Standing{text == "new" ? NewPlayer : Nothing};
                // For "played 9 won 5" the search finds 8, and five characters further on stands
                // the 5; the progress is read from position 7, just past "played" and its space.
                const std::size_t won = text.find(" won ");
                // A position past the end counts as 0, so the bare "played" is progress 0 with 0
                // levels won, the least that still counts as progress.
                const auto number = [&](std::size_t at) { return at < text.size() ? std::atoi(text.data() + at) : 0; };
                return Preferences::Standing{
                    Progress, number(7), {{"levels won", won == text.npos ? 0 : number(won + 5)}}};
            },
            nullptr, [](std::string_view key) { return key.starts_with("gift"); });
        PreferencesTest::SetUp();
    }
    // The base class closes the store first, while the judge is still there for the closing to
    // use; only then is it taken away.
    void TearDown() override {
        PreferencesTest::TearDown();
        Preferences::KeepStateUnder({}, nullptr);
    }
    /// A value that the last good copy holds, as the store reads the copy: alone, in place of a missing save.
    std::string InTheCopy(std::string_view key) {
        Preferences::Close();
        const std::filesystem::path save = Save(), aside = save.string() + ".kept";
        std::filesystem::rename(save, aside);
        // With no save in the folder, the store fills a new one from the copy, and the value is
        // read from that.
        Restart();
        const std::string value = Preferences::Describe(key).value_or("");
        Preferences::Close();
        // Replaces the save that was just made from the copy with the real one.
        std::filesystem::rename(aside, save);
        Restart();
        return value;
    }
};

TEST_F(PlayerStateTest, ASaveWithNoStateThatCanBeUsedTakesTheCopysWhole) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"emptied", [&] { folder.Write("preferences.db", ""); }},
        {"no table", [&] { RunSql("DROP TABLE preferences"); }},
        {"no entry", [&] { RunSql("DELETE FROM preferences WHERE key = 'state'"); }},
        {"a text that is no state", [&] { RunSql("UPDATE preferences SET value = 'scribbled' WHERE key = 'state'"); }},
        {"a number", [&] { RunSql("UPDATE preferences SET value = 12345 WHERE key = 'state'"); }},
        {"a column renamed", [&] { RunSql("ALTER TABLE preferences RENAME COLUMN value TO v"); }},
        {"missing", [&] { std::filesystem::remove(Save()); }},
    };
    // Set once for all rounds: each damage is done to what the round before it recovered. The
    // closing at the start of a round keeps the copy up to date.
    Preferences::SetString("state", "played");
    Preferences::SetInt("music", 1);
    for (const auto& [damage, make] : damages) {
        Preferences::Close();
        make();
        Restart();
        EXPECT_EQ(Preferences::GetString("state"), "played") << damage;
        EXPECT_EQ(Preferences::GetInt("music"), 1) << damage;
        // Read before InTheCopy, whose own restarts may add lines after this one.
        EXPECT_THAT(LoggedLines().back(), HasSubstr("\"state\" among them")) << damage;
        EXPECT_EQ(InTheCopy("state"), "played") << damage;
    }
    // Found in the rounds with the scribbled text and the number, the second under a numbered key.
    // The last round removed the save altogether, so both entries must have reached the copy too.
    EXPECT_EQ(Preferences::GetString("state_damaged"), "scribbled");
    EXPECT_EQ(Preferences::GetInt("state_damaged_2"), 12345);
    // Seven damages, but the missing save leaves no file to move, which makes six.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.db.damaged-6"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.db.damaged-7")) << "nothing to move aside";
}

/// A copy whose state cannot be used beside a save that holds none is all there is of the player: its entries come into
/// the save for the game to read what it can, and the copy itself is moved aside as it was.
TEST_F(PlayerStateTest, ACopysUnusableStateComesIntoASaveThatHoldsNone) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"emptied", [&] { folder.Write("preferences.db", ""); }},
        {"no entry",
         [&] {
             // The gift is changed as well, so that the save holds a claimed gift without a state,
             // and the copy a ready one beside the state it belongs to.
             RunSql("DELETE FROM preferences WHERE key = 'state'; UPDATE preferences SET value = "
                    "'claimed' WHERE key = 'gift'");
         }},
        {"missing", [&] { std::filesystem::remove(Save()); }},
    };
    const std::filesystem::path copy = Save().string() + ".last-good";
    int moved = 0;
    for (const auto& [damage, make] : damages) {
        Preferences::SetString("state", "scribbled");
        Preferences::SetString("gift", "ready");
        Preferences::SetInt("music", 1);
        Preferences::Close();
        // Laid over the copy by hand, so that it holds the unusable state whatever the closing
        // made of it.
        std::filesystem::copy_file(Save(), copy, std::filesystem::copy_options::overwrite_existing);
        make();
        Restart();
        EXPECT_EQ(Preferences::GetString("state"), "scribbled") << damage;
        EXPECT_EQ(Preferences::GetString("gift"), "ready") << damage << ": from the state's point in time";
        EXPECT_EQ(Preferences::GetInt("music"), 1) << damage;
        EXPECT_THAT(LoggedLines(), Contains(HasSubstr("for the game to read what it can of that one"))) << damage;
        EXPECT_THAT(LoggedLines(), Not(Contains(HasSubstr("no last good copy holds one")))) << damage;
        // Numbered like a damaged save: nothing for the first, then -2 and -3, here added to the
        // copy's own name.
        const std::string aside = ++moved == 1 ? ".damaged" : fmt::format(".damaged-{}", moved);
        EXPECT_TRUE(std::filesystem::exists(copy.string() + aside)) << damage;
    }
}

TEST_F(PlayerStateTest, TheCopyIsNeverReplacedByLess) {
    Preferences::SetString("state", "played");
    Preferences::SetInt("gold", 7);
    // Makes the copy that the rest of the test is measured against, with the state "played" and 7
    // gold.
    Restart();

    // A new player's state, where the copy holds progress, is damage: the copy's comes back, however often it is put
    // there.
    for (int time = 0; time < 2; ++time) {
        Preferences::SetString("state", "new");
        Restart();
        EXPECT_EQ(Preferences::GetString("state"), "played");
        EXPECT_EQ(Preferences::GetString("state_damaged"), "new");
        EXPECT_THAT(LoggedLines(), Contains(HasSubstr("holds a new player's \"state\" where")));
        EXPECT_EQ(InTheCopy("state"), "played");
    }

    // One that has come less far, or holds fewer of what play never takes back, however far it has come, is damage
    // too; and one that holds as much of each replaces the copy.
    Preferences::SetString("state", "played 9 won 5");
    Restart();
    // Measured against 9 and 5. The first falls short in progress alone, the second in levels
    // alone although 12 is more than 9, and the third in both, which the log joins with a comma.
    const std::pair<const char*, const char*> lesser[] = {
        {"played 3 won 5", "it has come less far"},
        {"played 12 won 4", "levels won 4 of 5"},
        {"played 8 won 2", "it has come less far, levels won 2 of 5"},
    };
    for (const auto& [played, said] : lesser) {
        Preferences::SetString("state", played);
        Restart();
        EXPECT_EQ(Preferences::GetString("state"), "played 9 won 5") << played;
        EXPECT_THAT(LoggedLines(), Contains(HasSubstr(fmt::format("({}), which play never takes back", said))));
        EXPECT_EQ(InTheCopy("state"), "played 9 won 5") << played;
    }
    // Further in progress and equal in levels; being equal is enough, so the closing inside
    // InTheCopy replaces the copy.
    Preferences::SetString("state", "played 10 won 5");
    EXPECT_EQ(InTheCopy("state"), "played 10 won 5");

    // What is written after a read that found damage stays out of the copy until a save is read whole.
    Preferences::SetString("state", "played");
    Preferences::Close();
    folder.Write("preferences.db", "not a database");
    Restart();
    Preferences::SetInt("gold", 8);
    // The same question gets two answers because asking restarts the store. The first closing
    // follows a read that found damage and leaves the copy at 7; the call ends by reading the save
    // whole, so the closing that begins the second writes 8.
    EXPECT_EQ(InTheCopy("gold"), "7");
    EXPECT_EQ(InTheCopy("gold"), "8") << "the save was read whole at the last start";

    // Starting over replaces it.
    Preferences::DeleteAll();
    EXPECT_EQ(InTheCopy("state"), "");
}

TEST_F(PlayerStateTest, WhatIsStoredWithTheStateComesBackFromOnePointInTime) {
    // A gift claimed and paid in one commit after the copy was made, and the game killed before it closed: the save
    // holds the later point in time, the copy the earlier one.
    const auto playOnAndKill = [&] {
        Preferences::SetString("state", "played 5");
        Preferences::SetString("gift", "ready");
        Preferences::SetInt("music", 1);
        // Brings the copy to "played 5" with the gift ready, the earlier of the two points in
        // time.
        Restart();
        Preferences::SetString("state", "played 6");
        Preferences::SetString("gift", "claimed");
        Preferences::SetInt("music", 0);
        // Put aside before the closing, which would renew the copy, and renamed back after it. The
        // folder then looks as a kill would leave it.
        const std::filesystem::path copy = Save().string() + ".last-good", held = copy.string() + ".held";
        std::filesystem::copy_file(copy, held, std::filesystem::copy_options::overwrite_existing);
        Preferences::Close();
        std::filesystem::rename(held, copy);
    };
    const std::pair<const char*, const char*> losses[] = {
        {"the gift's row", "DELETE FROM preferences WHERE key = 'gift'"},
        {"the state's row", "DELETE FROM preferences WHERE key = 'state'"},
    };
    // Whichever row is lost, the state and the gift must both come from the copy. Filling in just
    // the missing one would pair "played 6" with a ready gift, or "played 5" with a claimed one.
    for (const auto& [lost, sql] : losses) {
        playOnAndKill();
        RunSql(sql);
        Restart();
        EXPECT_EQ(Preferences::GetString("state"), "played 5") << lost;
        EXPECT_EQ(Preferences::GetString("gift"), "ready") << lost << ": never claimed beside the state that paid it";
        EXPECT_EQ(Preferences::GetInt("music"), 0) << lost << ": a setting is not stored with the state";
        EXPECT_THAT(LoggedLines(), Contains(HasSubstr("1 entry stored with it")));
    }
    // From the first loss, the only one that left a state in the save to be set aside; the entry
    // has lasted through the second.
    EXPECT_EQ(Preferences::GetString("state_damaged"), "played 6") << "the later state is kept";
}
TEST_F(PlayerStateTest, WithoutACopyADamagedStateIsToldAndANewPlayerIsNot) {
    // Nothing has been set yet, so the missing state is that of a new player and no loss to
    // report.
    Restart();
    EXPECT_THAT(LoggedLines(), Not(Contains(HasSubstr("no last good copy"))));
    Preferences::SetString("state", "scribbled");
    Preferences::Close();
    std::filesystem::remove(folder.Path() / "preferences.db.last-good");
    Restart();
    EXPECT_EQ(Preferences::GetString("state"), "scribbled") << "for the game to read what it can";
    EXPECT_THAT(LoggedLines().back(),
                HasSubstr("holds no \"state\" that can be used, and no last good copy holds one"));
}

TEST_F(PlayerStateTest, AStartRefusedMidwayLeavesTheSaveAndTheLogOfItsLastWritesAsFound) {
    Preferences::SetString("state", "played");
    Preferences::Close();
    // A write that takes the state away, left in the log as a kill leaves it.
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(Save().c_str(), &connection), SQLITE_OK);
    // The last connection to close would otherwise write the log into the database and delete it.
    // With this set, the deletion below stays in the -wal file.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(connection, "DELETE FROM preferences WHERE key = 'state'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);
    std::map<std::string, std::optional<std::string>> found;
    for (const char* suffix : {"", "-wal"}) found[suffix] = ReadFile(Save().string() + suffix);
    // Two missing files would compare as equal further down, so the log has to be there for that
    // check to mean anything.
    ASSERT_TRUE(found["-wal"]) << "the log is there";
    {
        FullDisk full;
        // The state has to be restored from the copy, which takes writing, and the disk has no
        // room for it. The start must fail before it has changed anything.
        EXPECT_THROW(Restart(), Preferences::OpenError);
    }
    for (const char* suffix : {"", "-wal"})
        EXPECT_TRUE(ReadFile(Save().string() + suffix) == found[suffix]) << "preferences.db" << suffix << " changed";
    // The log's index is SQLite's own, made again from the log by whatever opens the save.
    EXPECT_TRUE(std::filesystem::exists(Save().string() + "-shm"));

    Restart();
    EXPECT_EQ(Preferences::GetString("state"), "played");
    // SQLite finds a log by the database's name with -wal added, so the log has to move along
    // under the new name for the damaged save to keep its last writes.
    EXPECT_TRUE(ReadFile(folder.Path() / "preferences.db.damaged-wal") == found["-wal"]);
}

TEST_F(PreferencesTest, UnreadableDatabasesAreEachMovedAside) {
    for (const char* junk : {"the first text that is not a database", "the second text that is not a database"}) {
        Preferences::Close();
        folder.Write("preferences.db", junk);
        Restart();
    }
    // Two saves with different texts, so that the checks below would notice the second written
    // over the first.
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
    // Logs its complaint while no log file is open; the line has to be kept until there is one.
    Restart();
    Log::OpenFile(folder.Path() / "gorvenne.log");
    Log::Info("opened");

    const std::string logged = ReadFile(folder.Path() / "gorvenne.log").value_or("");
    EXPECT_THAT(logged, HasSubstr("moved aside"));
    // What was logged earlier comes first in the file, although the file was opened later.
    EXPECT_LT(logged.find("moved aside"), logged.find("opened"));
    Log::CloseFile();
}

TEST_F(PreferencesTest, TheGameIsToldWhenSavingFailsAndAQuitWaitsForRoom) {
    int told = 0;
    Preferences::OnFailure([&] { ++told; });
    Preferences::SetInt("gold", 9);
    {
        FullDisk full;
        Play(1);
        // Many frames pass in that second and each finds the disk full, yet the handler is called
        // just once.
        EXPECT_EQ(told, 1) << "once, as saving starts to fail";
        Application::Quit();
        EXPECT_EQ(told, 2) << "and again at quit";
        // Half of the longest wait has passed, so the quit is still held back for the unsaved
        // value.
        Play(Application::kUnsavedQuitSeconds / 2);
        EXPECT_FALSE(Application::QuitRequested());
    }
    Play(0.1f);
    EXPECT_TRUE(Application::QuitRequested()) << "as soon as it is stored";
    // Ends this quit, so that the second half starts without one requested.
    Application::Shutdown();

    Preferences::SetInt("gold", 10);
    // Lasts to the end of the test, so the 10 gold cannot be stored. It is gone before TearDown
    // closes the store, which then has room again.
    FullDisk full;
    Application::Quit();
    // Stops 0.1 seconds short of the limit; the next 0.2 seconds go past it by the same amount.
    Play(Application::kUnsavedQuitSeconds - 0.1f);
    EXPECT_FALSE(Application::QuitRequested());
    Play(0.2f);
    EXPECT_TRUE(Application::QuitRequested()) << "and at last without it";
    Application::Shutdown();
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheSaveOrItsLockIsNamed) {
    for (const char* name : {"preferences.lock", "preferences.db", "preferences.db-wal"}) {
        Preferences::Close();
        // Clears the file that the store may have left there; one that does not exist is no error.
        std::filesystem::remove(folder.Path() / name);
        std::filesystem::create_directory(folder.Path() / name);
        try {
            Preferences::Open(folder.Path());
            ADD_FAILURE() << "the game started beside the folder " << name;
        } catch (const Preferences::OpenError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("{} is not a regular file", name)));
        }
        // Cleared away again, so that the next round can fail only over its own name.
        std::filesystem::remove(folder.Path() / name);
    }
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheNewSaveIsNamedOnce) {
    Preferences::SetInt("music", 1);
    Preferences::Close();
    folder.Write("preferences.db", "not a database");
    // The store builds a new save under this name when the old one is damaged. The folder inside
    // keeps it from being empty, so a plain remove cannot clear it out of the way.
    std::filesystem::create_directories(folder.Path() / "preferences.db.new" / "kept");
    try {
        Preferences::Open(folder.Path());
        ADD_FAILURE() << "the game started";
    } catch (const Preferences::OpenError& error) {
        // Compares the whole message, since looking for a part of it would not notice the name
        // said twice.
        EXPECT_EQ(error.what(),
                  fmt::format("Cannot open the saved game in {}: preferences.db.new is not a regular file.",
                              folder.Path().string()));
    }
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeIsAnError) {
    // A path that leads through a regular file cannot be made into folders.
    folder.Write("file", "");
    EXPECT_THROW(Preferences::Open(folder.Path() / "file" / "data"), Preferences::OpenError);

    // On a disk that takes no more files, though it has room for bytes.
    const std::filesystem::path disk = folder.Path() / "disk";
    std::filesystem::create_directory(disk);
    // The disk's own root takes its single inode, so not even the folder can be made, though a
    // megabyte is free. Mounting needs rights that the tests may not have, and then this half is
    // skipped.
    if (mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,nr_inodes=1") != 0)
        GTEST_SKIP() << "cannot mount a disk here";
    try {
        Preferences::Open(disk / "data");
        ADD_FAILURE() << "the game started";
    } catch (const Preferences::OpenError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the disk can take no more files"));
    }
    // Detaches at once, even if something still has the disk in use, so that the temporary folder
    // does not keep a mount inside it.
    umount2(disk.c_str(), MNT_DETACH);
}

TEST_F(PreferencesTest, AFolderWhosePathTheSystemCannotTakeIsRefusedWithItsLength) {
    Preferences::Close();
    // Linux takes names of up to 255 bytes and paths of up to 4096. The first case breaks the
    // limit on names. The second has 4061 bytes, which would still fit, but the 49 more of the
    // longest file name make 4110. Its one name is too long as well, so the length of the whole
    // path has to be the one reported.
    const struct {
        std::filesystem::path folder;
        std::string said;
    } cases[] = {
        {folder.Path() / std::string(300, 'n') / "data", "a folder in its path has a name of 300 bytes"},
        {"/" + std::string(4060, 'd'), "its path is 4061 bytes long, and the save's files need 49 bytes more"},
    };
    for (const auto& [path, said] : cases) {
        try {
            Preferences::Open(path);
            ADD_FAILURE() << "opened";
        } catch (const Preferences::OpenError& error) {
            EXPECT_THAT(error.what(), HasSubstr(said));
        }
    }
}

TEST_F(PreferencesTest, ALinkToNothingInPlaceOfTheFolderTheSaveOrItsLockIsNamedAndNotFollowed) {
    Preferences::Close();
    const std::filesystem::path nowhere = folder.Path() / "nowhere";
    std::filesystem::create_directory_symlink(nowhere, folder.Path() / "linked");
    // The inner catch checks the message and throws the error on, so that the outer check still
    // sees its type and fails if nothing was thrown.
    EXPECT_THROW(
        {
            try {
                Preferences::Open(folder.Path() / "linked");
            } catch (const Preferences::OpenError& error) {
                EXPECT_THAT(error.what(),
                            HasSubstr(fmt::format("is a link to {}, which does not exist", nowhere.string())));
                throw;
            }
        },
        Preferences::OpenError);
    // A target in a folder that is there would otherwise be made, outside the data folder.
    for (const char* name : {"preferences.lock", "preferences.db", "preferences.db-shm"}) {
        std::filesystem::remove(folder.Path() / name);
        std::filesystem::create_symlink(nowhere, folder.Path() / name);
        try {
            Preferences::Open(folder.Path());
            ADD_FAILURE() << "the game started on the link " << name;
        } catch (const Preferences::OpenError& error) {
            EXPECT_THAT(error.what(),
                        HasSubstr(fmt::format("{} is a link to {}, which does not exist", name, nowhere.string())));
        }
        // Creating a file through such a link would make its target, so this shows that the link
        // was not followed.
        EXPECT_FALSE(std::filesystem::exists(nowhere));
        // Removes the link itself, not what it points to.
        std::filesystem::remove(folder.Path() / name);
    }
}

} // namespace
