#include "engine/services/PreferenceDatabase.h"
#include "support/TestSupport.h"

#include <fstream>
#include <sqlite3.h>

using engine::PreferenceDatabase;

namespace {

namespace fs = std::filesystem;

/// A table of 400 entries, texts and numbers by turns and one text that runs over several pages, in a file that has
/// lost its first page, which names the tables: what is read back comes from the pages alone.
class PageSalvageTest : public testing::Test {
protected:
    using Values = std::map<std::string, PreferenceDatabase::Value, std::less<>>;

    void Make(const std::string& shape) {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &connection), SQLITE_OK);
        const auto run = [&](const std::string& sql) {
            ASSERT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(connection);
        };
        run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)" + shape);
        std::string sql = "BEGIN;";
        for (int entry = 0; entry < 400; ++entry) {
            const std::string key = fmt::format("key{:03}", entry);
            if (entry % 2 == 0)
                written[key] = fmt::format("a text of entry {} that takes some room", entry);
            else
                written[key] = entry * 7;
            sql += std::visit(
                [&](const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                        return fmt::format("INSERT INTO preferences VALUES ('{}', '{}');", key, value);
                    else
                        return fmt::format("INSERT INTO preferences VALUES ('{}', {});", key, value);
                },
                written[key]);
        }
        written["userprofile"] = std::string(10000, 'p');
        run(sql + "INSERT INTO preferences VALUES ('userprofile', '" + std::string(10000, 'p') + "'); COMMIT");
        sqlite3_close(connection);
    }

    /// Zeroes the page, and returns whether it was one whose kind byte is `kind`.
    bool Zero(std::size_t page, unsigned kind = 0) {
        std::fstream bytes(File(), std::ios::binary | std::ios::in | std::ios::out);
        const std::streamoff at = static_cast<std::streamoff>((page - 1) * 4096 + (page == 1 ? 100 : 0));
        bytes.seekg(at);
        const int found = bytes.get();
        if (kind != 0 && found != static_cast<int>(kind)) return false;
        bytes.seekp(static_cast<std::streamoff>((page - 1) * 4096));
        const std::string zeros(4096, '\0');
        bytes.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        return true;
    }

    /// The first leaf of that kind after the first page.
    void ZeroALeaf(unsigned kind) {
        for (std::size_t page = 2; page * 4096 <= fs::file_size(File()); ++page)
            if (Zero(page, kind)) return;
        FAIL() << "no such leaf";
    }

    Values Salvaged() const {
        // The table that holds the profile is the preferences, as the store names it.
        const auto nameOf = [](const PreferenceDatabase::Table& table) -> std::optional<std::string> {
            if (table.values.contains("userprofile")) return "preferences";
            return std::nullopt;
        };
        PreferenceDatabase::Tables tables = PreferenceDatabase::Salvage(File(), nameOf);
        return tables.contains("preferences") ? tables["preferences"].values : Values{};
    }

    fs::path File() const { return folder.Path() / "save.db"; }

    Values written;
    TemporaryFolder folder;
};

TEST_F(PageSalvageTest, RowsComeBackFromEveryKindOfTable) {
    for (const char* shape : {"", " WITHOUT ROWID"}) {
        fs::remove(File());
        written.clear();
        Make(shape);
        Zero(1);
        EXPECT_EQ(Salvaged(), written) << "shape:" << shape;
    }
}

/// With a leaf of the rows lost too, what is read back is each entry as it was written or nothing, never the number of
/// its row that an index of the table holds beside its key.
TEST_F(PageSalvageTest, ALostLeafCostsItsRowsAndNoMore) {
    for (const auto& [shape, leaf] : {std::pair{"", 0x0du}, std::pair{" WITHOUT ROWID", 0x0au}}) {
        fs::remove(File());
        written.clear();
        Make(shape);
        Zero(1);
        ZeroALeaf(leaf);
        const Values salvaged = Salvaged();
        EXPECT_GT(salvaged.size(), written.size() / 2) << "shape:" << shape;
        EXPECT_LT(salvaged.size(), written.size()) << "shape:" << shape;
        for (const auto& [key, value] : salvaged) EXPECT_EQ(value, written.at(key)) << key << ", shape:" << shape;
    }
}

/// Rows on pages that the database has freed, as a connection that leaves them as they were frees them, are of a state
/// before the one in use: where the file's header lists those pages, what they alone give is marked, and what they
/// give beside a row in use is passed over. Where the header is lost, two values of one key are all that shows.
TEST_F(PageSalvageTest, RowsOnFreedPagesAreTheirsAlone) {
    for (const bool headerLost : {false, true}) {
        fs::remove(File());
        written.clear();
        Make("");
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection,
                               "PRAGMA secure_delete = OFF; CREATE TABLE kept (key TEXT PRIMARY KEY, value); INSERT "
                               "INTO kept SELECT key, 'old ' || value FROM preferences; CREATE TABLE spare (x); "
                               "DROP TABLE spare; DROP TABLE kept",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(connection);
        if (headerLost) Zero(1);
        ZeroALeaf(0x0d);
        PreferenceDatabase::Tables tables =
            PreferenceDatabase::Salvage(File(), [](const auto&) { return std::optional<std::string>("preferences"); });
        const PreferenceDatabase::Table& table = tables["preferences"];
        EXPECT_EQ(table.values.size(), written.size()) << "header lost: " << headerLost;
        std::size_t old = 0;
        for (const auto& [key, value] : table.values) {
            const std::string earlier = std::visit(
                [](const auto& was) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(was)>, std::string>)
                        return "old " + was;
                    else
                        return fmt::format("old {}", was);
                },
                written.at(key));
            if (value != written.at(key)) {
                EXPECT_EQ(value, PreferenceDatabase::Value(earlier)) << key;
                ++old;
            }
            if (!headerLost) EXPECT_EQ(table.freed.contains(key), value != written.at(key)) << key;
        }
        EXPECT_GT(old, 0u) << "the lost leaf's rows come from the freed pages alone; header lost: " << headerLost;
        if (!headerLost) EXPECT_TRUE(table.doubtful.empty());
        if (headerLost) EXPECT_TRUE(table.freed.empty()) << "nothing tells which pages are free";
        if (headerLost) EXPECT_FALSE(table.doubtful.empty());
    }
}

} // namespace
