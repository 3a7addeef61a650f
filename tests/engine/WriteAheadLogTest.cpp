#include "engine/services/WriteAheadLog.h"
#include "engine/services/PreferenceDatabase.h"
#include "support/TestSupport.h"

#include <fstream>
#include <sqlite3.h>

using engine::PreferenceDatabase;
using engine::WriteAheadLog;

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// A save whose last writes are in its log alone, as a kill leaves it: its files are taken while the database is open.
/// Each commit sets "state" to its number, and the second and fourth add a long text, so that commits differ in size.
class WriteAheadLogTest : public testing::Test {
protected:
    void SetUp() override {
        const fs::path live = folder.Path() / "live.db";
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(live.c_str(), &connection), SQLITE_OK);
        const auto run = [&](const std::string& sql) {
            ASSERT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(connection);
        };
        run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
            "CREATE TABLE preferences (key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES ('state', 0)");
        run("PRAGMA wal_checkpoint(TRUNCATE)");
        main = ReadBytes(live);
        for (int commit = 1; commit <= 5; ++commit) {
            std::string sql = fmt::format("UPDATE preferences SET value = {} WHERE key = 'state';", commit);
            if (commit % 2 == 0)
                sql += fmt::format("INSERT OR REPLACE INTO preferences VALUES ('long', '{}');",
                                   std::string(6000 + 1000 * commit, 'a' + commit));
            run("BEGIN; " + sql + " COMMIT");
            const std::string log = ReadBytes(live.string() + "-wal");
            frameBytes = 24 + (log.size() > 12 ? ReadBig(log, 8) : 0);
            lastFrameOf.push_back((log.size() - 32) / frameBytes);
        }
        log = ReadBytes(live.string() + "-wal");
        index = ReadBytes(live.string() + "-shm");
        sqlite3_close(connection);
    }

    static std::size_t ReadBig(const std::string& bytes, std::size_t at) {
        std::size_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }

    /// The log as it is now, read with the index that the kill left.
    std::optional<WriteAheadLog> Read(const std::string& bytes, bool withIndex = true) const {
        WriteBytes(folder.Path() / "save.db-wal", bytes);
        WriteBytes(folder.Path() / "save.db-shm", withIndex ? index : "");
        return WriteAheadLog::Read(folder.Path() / "save.db-wal", folder.Path() / "save.db-shm");
    }

    /// "state" as a file of these bytes holds it, and what the long text is: "3 c8000"; "none" where it cannot be read.
    std::string StateIn(std::string image) const {
        image[18] = image[19] = 1;
        WriteBytes(folder.Path() / "image.db", image);
        const PreferenceDatabase::Tables tables = PreferenceDatabase::Salvage(folder.Path() / "image.db");
        fs::remove(folder.Path() / "image.db");
        const auto table = tables.find("preferences");
        if (table == tables.end()) return "none";
        const auto text = [&](const char* key) -> std::string {
            const auto value = table->second.values.find(key);
            if (value == table->second.values.end()) return "";
            const std::string held = std::visit([](auto v) { return fmt::to_string(v); }, value->second);
            return key == std::string_view("long") ? fmt::format(" {}{}", held.front(), held.size()) : held;
        };
        return text("state").empty() ? "none" : text("state") + text("long");
    }

    /// As the commit left it.
    static std::string StateAfter(int commit) {
        const int longText = commit >= 4 ? 4 : commit >= 2 ? 2 : 0;
        if (longText == 0) return std::to_string(commit);
        return fmt::format("{} {}{}", commit, static_cast<char>('a' + longText), 6000 + 1000 * longText);
    }

    /// The commit that a frame (from 1) belongs to.
    int CommitOf(std::size_t frame) const {
        int commit = 1;
        while (lastFrameOf[commit - 1] < frame) ++commit;
        return commit;
    }

    TemporaryFolder folder;
    std::string main, log, index;
    std::size_t frameBytes = 0;
    std::vector<std::size_t> lastFrameOf;
};

TEST_F(WriteAheadLogTest, AWholeLogReplaysOntoItsFileOrOntoNothing) {
    const std::optional<WriteAheadLog> read = Read(log);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsDamaged());
    EXPECT_EQ(read->Commits(), 5);
    EXPECT_EQ(read->CommitsReplayed(), 5);
    EXPECT_EQ(StateIn(read->Replay(main)), StateAfter(5));
    // The file emptied or removed: every page that the commits touched is in the log.
    EXPECT_EQ(StateIn(read->Replay("")), StateAfter(5));
    EXPECT_EQ(StateIn(main), StateAfter(0));
}

TEST_F(WriteAheadLogTest, ADamagedFrameCostsItsOwnCommitAtMostAndIsTold) {
    const std::size_t frames = lastFrameOf.back();
    ASSERT_GE(frames, 8u);
    for (std::size_t frame = 1; frame <= frames; ++frame) {
        const std::size_t at = 32 + (frame - 1) * frameBytes;
        const struct {
            const char* name;
            std::string bytes;
        } damages[] = {
            {"page scribbled", std::string(log).replace(at + 24, frameBytes - 24, frameBytes - 24, 'Z')},
            {"frame zeroed", std::string(log).replace(at, frameBytes, frameBytes, '\0')},
            {"one byte flipped", std::string(log).replace(at + 100, 1, 1, static_cast<char>(log[at + 100] ^ 1))},
            {"cut there", log.substr(0, at)},
        };
        for (const auto& damage : damages) {
            SCOPED_TRACE(fmt::format("frame {} of {}, {}", frame, frames, damage.name));
            const std::optional<WriteAheadLog> read = Read(damage.bytes);
            ASSERT_TRUE(read);
            EXPECT_TRUE(read->IsDamaged());
            EXPECT_THAT(read->Damage(), testing::HasSubstr("replayed"));
            // The damaged commit is lost, and the next one with it where the frame ended it. Passing over it, the
            // state is still exactly that of a commit: a later one where those write again all that it wrote, as
            // each writes "state" again, else the one before it.
            const int damaged = CommitOf(frame);
            const bool endsItsCommit = frame == lastFrameOf[damaged - 1];
            const std::string state = StateIn(read->Replay(main));
            if (damage.name == std::string_view("cut there") || damaged == 5 || (damaged == 4 && endsItsCommit))
                EXPECT_EQ(state, StateAfter(damaged - 1));
            else
                EXPECT_THAT(state, testing::AnyOf(StateAfter(damaged - 1), StateAfter(damaged), StateAfter(damaged + 1),
                                                  StateAfter(5)));
        }
    }
}

TEST_F(WriteAheadLogTest, ADamagedHeaderLeavesTheFramesReadable) {
    std::string damaged = log;
    damaged.replace(0, 32, 32, '\0');
    const std::optional<WriteAheadLog> read = Read(damaged);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsDamaged());
    EXPECT_THAT(read->Damage(), testing::StartsWith("its header"));
    // The first frame's checksum runs on from the header's, so the first commit is lost with it, but the later ones
    // write "state" again.
    EXPECT_EQ(StateIn(read->Replay(main)), StateAfter(5));
}

} // namespace

TEST_F(WriteAheadLogTest, WithoutItsIndexALogWhoseEndIsZeroedIsStillDamaged) {
    // Zeros check out after zeros, as if they were frames of an older log that the latest writes had not reached.
    const std::size_t lastTwo = 32 + (lastFrameOf.back() - 2) * frameBytes;
    const std::string damaged = std::string(log).replace(lastTwo, 2 * frameBytes, 2 * frameBytes, '\0');
    const std::optional<WriteAheadLog> read = Read(damaged, false);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsDamaged());
    EXPECT_EQ(StateIn(read->Replay(main)), StateAfter(CommitOf(lastFrameOf.back() - 1) - 1));
}

TEST_F(WriteAheadLogTest, ALogLongerThanIsReadSaysSo) {
    // Sparse, so that it takes no room on the disk.
    const fs::path file = folder.Path() / "save.db-wal";
    WriteBytes(file, log);
    fs::resize_file(file, (std::uintmax_t{1} << 30) + 1);
    std::string problem;
    EXPECT_FALSE(WriteAheadLog::Read(file, folder.Path() / "save.db-shm", problem));
    EXPECT_EQ(problem, "it is larger than 1073741824 bytes");
}
