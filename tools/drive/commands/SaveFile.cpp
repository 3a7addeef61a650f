// The save file itself, damaged or locked as a player's own can be.

#include "Command.h"
#include "Driver.h"
#include "Options.h"
#include "engine/Engine.h"
#include "engine/services/DatabasePath.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <linux/fs.h>
#include <map>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

/// A file of the save, the save itself or one beside it, once the driver has let go of it. Only between launches.
fs::path FileOfTheSave(std::string_view suffix, std::string_view missing) {
    if (Driver::Instance().GameIsRunning()) throw Failure("this works only between launches; quit first");
    Driver::Instance().CloseStoredData();
    const fs::path file = options.launch.dataDir / ("preferences.db" + std::string(suffix));
    if (!fs::exists(file)) throw Failure(std::string(missing));
    return file;
}

fs::path SaveFile() {
    return FileOfTheSave("", "there is no save yet; start the game first");
}

void RunSql(const Arguments& a) {
    sqlite3* connection = nullptr;
    const int opened = engine::OpenDatabase(SaveFile(), SQLITE_OPEN_READWRITE, connection);
    char* error = nullptr;
    if (opened == SQLITE_OK) sqlite3_exec(connection, a[0].c_str(), nullptr, nullptr, &error);
    const std::string problem = error ? error : opened != SQLITE_OK ? sqlite3_errmsg(connection) : "";
    sqlite3_free(error);
    sqlite3_close(connection);
    if (!problem.empty()) throw Failure("sqlite3: " + problem);
}

/// The first column of the first row that the query gives, as text; empty when it gives none.
std::string Query(const std::string& sql) {
    sqlite3* connection = nullptr;
    engine::OpenDatabase(SaveFile(), SQLITE_OPEN_READONLY, connection);
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    const auto* bytes =
        result == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : nullptr;
    const std::string text = bytes ? std::string(bytes, sqlite3_column_bytes(statement, 0)) : std::string();
    const std::string problem = result == SQLITE_ROW || result == SQLITE_DONE ? "" : sqlite3_errmsg(connection);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    if (!problem.empty()) throw Failure("sqlite3: " + problem);
    return text;
}

/// Every key-value entry of the save, by table and key, as text.
using Entries = std::map<std::pair<std::string, std::string>, std::string>;

Entries ReadEntries() {
    sqlite3* connection = nullptr;
    engine::OpenDatabase(SaveFile(), SQLITE_OPEN_READONLY, connection);
    const auto text = [](sqlite3_stmt* row, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
    };
    const auto rows = [&](const std::string& sql, const std::function<void(sqlite3_stmt*)>& each) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw Failure(fmt::format("sqlite3: {}", sqlite3_errmsg(connection)));
        while (sqlite3_step(statement) == SQLITE_ROW) each(statement);
        sqlite3_finalize(statement);
    };
    std::vector<std::string> tables;
    rows("SELECT name FROM sqlite_schema AS t WHERE type = 'table' "
         "AND EXISTS (SELECT 1 FROM pragma_table_info(t.name) WHERE name = 'key')",
         [&](sqlite3_stmt* row) { tables.push_back(text(row, 0)); });
    Entries entries;
    for (const std::string& table : tables)
        rows(fmt::format("SELECT key, value FROM \"{}\"", table), [&](sqlite3_stmt* row) {
            entries[{table, text(row, 0)}] = text(row, 1);
        });
    sqlite3_close(connection);
    return entries;
}

Entries keptEntries;

void ExpectEntriesKept() {
    if (keptEntries.empty()) throw Failure("no entries were kept");
    const Entries now = ReadEntries();
    for (const auto& [place, value] : keptEntries) {
        auto found = now.find(place);
        if (found == now.end()) throw Failure(fmt::format("{} {} is gone", place.first, place.second));
        if (found->second != value)
            throw Failure(fmt::format("{} {} is now {:.200}", place.first, place.second, found->second));
    }
    if (now.size() != keptEntries.size())
        throw Failure(fmt::format("the save holds {} entries, not {}", now.size(), keptEntries.size()));
}

/// From the file's header, where 1 stands for 65536.
std::uintmax_t PageSize(const fs::path& file) {
    unsigned char header[18] = {};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned size = header[16] << 8 | header[17];
    return size == 1 ? 65536 : size;
}

void CutOff(const fs::path& file, const Arguments& a) {
    const std::uintmax_t cut = PageSize(file) * static_cast<std::uintmax_t>(ToNumber(a[0]));
    if (cut >= fs::file_size(file)) throw Failure(fmt::format("the save has only {} bytes", fs::file_size(file)));
    fs::resize_file(file, fs::file_size(file) - cut);
}

void Cut(const Arguments& a) {
    CutOff(SaveFile(), a);
}

/// The last good copy of the save, likewise.
fs::path CopyFile() {
    const fs::path file = SaveFile().string() + ".last-good";
    if (!fs::exists(file)) throw Failure("there is no last good copy of the save");
    return file;
}

void ScribbleOn(const fs::path& file, const Arguments& a, char byte = '\x5a') {
    const std::uintmax_t size = PageSize(file);
    const std::uintmax_t page = static_cast<std::uintmax_t>(ToNumber(a[0]));
    if (page < 1 || page * size > fs::file_size(file)) throw Failure("the file has no such page");
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp(static_cast<std::streamoff>((page - 1) * size));
    const std::string junk(size, byte);
    bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

void Scribble(const Arguments& a) {
    ScribbleOn(SaveFile(), a);
}

void ScribbleCopy(const Arguments& a) {
    ScribbleOn(CopyFile(), a);
}

/// Zeroes the first leaf page of a table that holds the text, as the row of a key: a page of the save lost whole.
void ZeroLeafHolding(const Arguments& a) {
    const fs::path file = SaveFile();
    const std::uintmax_t size = PageSize(file);
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    constexpr char kTableLeaf = 0x0d;
    for (std::uintmax_t at = 0; at + size <= bytes.size(); at += size) {
        const std::string_view page = std::string_view(bytes).substr(at, size);
        // The first page begins with the file's header.
        if (page[at == 0 ? 100 : 0] != kTableLeaf || page.find(a[0]) == page.npos) continue;
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(at));
        const std::string zeros(size, '\0');
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        return;
    }
    throw Failure(fmt::format("no leaf page of the save holds \"{}\"", a[0]));
}

/// The file format's variable-length integer at `at`, and how many bytes it takes.
std::pair<std::uint64_t, std::size_t> VarintAt(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 9 && at + i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        if (i == 8) return {value << 8 | byte, 9};
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) return {value, i + 1};
    }
    return {value, 9};
}

/// Zeroes the first page that a key's row runs on to, past its leaf: the row lost, and the rest of its leaf kept.
void ZeroOverflowOf(const Arguments& a) {
    const fs::path file = SaveFile();
    const std::size_t size = PageSize(file);
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto byte = [&](std::size_t at) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u; };
    const auto two = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    const std::size_t usable = size - byte(20), most = usable - 35, least = (usable - 12) * 32 / 255 - 23;
    for (std::size_t start = 0; start + size <= bytes.size(); start += size) {
        const std::size_t header = start + (start == 0 ? 100 : 0);
        if (byte(header) != 0x0d) continue;
        for (unsigned cell = 0; cell < two(header + 3); ++cell) {
            const std::size_t at = start + two(header + 8 + 2 * cell);
            const auto [payload, sizeBytes] = VarintAt(bytes, at);
            const std::size_t record = at + sizeBytes + VarintAt(bytes, at + sizeBytes).second;
            if (payload <= most) continue;
            std::size_t local = least + (payload - least) % (usable - 4);
            if (local > most) local = least;
            // The record's header: its length, then the key's type, a text of (type - 13) / 2 bytes.
            const auto [headerSize, headerBytes] = VarintAt(bytes, record);
            const std::uint64_t type = VarintAt(bytes, record + headerBytes).first;
            if (type < 13 || type % 2 == 0 || bytes.compare(record + headerSize, (type - 13) / 2, a[0]) != 0 ||
                a[0].size() != (type - 13) / 2)
                continue;
            const std::size_t next = two(record + local) << 16 | two(record + local + 2);
            ScribbleOn(file, {std::to_string(next)}, '\0');
            return;
        }
    }
    throw Failure(fmt::format("no row of the save that runs past its leaf has the key \"{}\"", a[0]));
}

/// The save and the log of its writes under another name of the folder, as a start that ended midway leaves them.
void CopySaveAs(const Arguments& a) {
    const fs::path file = SaveFile();
    const fs::path as = options.launch.dataDir / a[0];
    if (as.filename() != a[0]) throw Failure("the data folder has no file " + a[0]);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix))
            fs::copy_file(file.string() + suffix, as.string() + suffix, fs::copy_options::overwrite_existing);
    }
}

/// A file of the data folder put in the last good copy's place, as a copy that the game had no time to make again.
void CopyFrom(const Arguments& a) {
    const fs::path from = options.launch.dataDir / a[0];
    if (from.filename() != a[0] || !fs::exists(from)) throw Failure("the data folder has no file " + a[0]);
    fs::copy_file(from, SaveFile().string() + ".last-good", fs::copy_options::overwrite_existing);
}

/// The log of the save's last writes, as a kill leaves it. Only between launches.
fs::path LogFile() {
    return FileOfTheSave("-wal", "the save has no log of its last writes; kill the game first");
}

/// Where a frame of the log starts, and how long it is, from the page size in the log's header.
std::pair<std::uintmax_t, std::uintmax_t> FrameOf(const fs::path& log, const std::string& number) {
    unsigned char header[12] = {};
    std::ifstream(log, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    const std::uintmax_t pageSize = header[8] << 24 | header[9] << 16 | header[10] << 8 | header[11];
    const std::uintmax_t length = 24 + pageSize;
    const std::uintmax_t frame = static_cast<std::uintmax_t>(ToNumber(number));
    if (frame < 1 || 32 + frame * length > fs::file_size(log)) throw Failure("the log has no such frame");
    return {32 + (frame - 1) * length, length};
}

void OverwriteFrame(const Arguments& a, char byte) {
    const fs::path log = LogFile();
    const auto [at, length] = FrameOf(log, a[0]);
    std::fstream bytes(log, std::ios::binary | std::ios::in | std::ios::out);
    bytes.seekp(static_cast<std::streamoff>(at));
    const std::string junk(length, byte);
    bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

std::string BytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Commits that write pages of the save until its log has grown so long, then the statements, all left as a kill leaves
/// them: the save as it was before, and the log with its index beside it.
void GrowLog(const Arguments& a) {
    const fs::path file = SaveFile();
    const auto longest = static_cast<std::uintmax_t>(ToNumber(a[0]) * (1 << 20));
    const std::string main = BytesOf(file);
    sqlite3* connection = nullptr;
    const int opened = engine::OpenDatabase(file, SQLITE_OPEN_READWRITE, connection);
    const auto run = [&](const std::string& sql) {
        if (opened != SQLITE_OK || sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string problem = sqlite3_errmsg(connection);
            sqlite3_close(connection);
            throw Failure("sqlite3: " + problem);
        }
    };
    run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; PRAGMA synchronous = OFF");
    const fs::path log = file.string() + "-wal", index = file.string() + "-shm";
    // The database writes no page that a commit leaves as it was: an entry of its own changes in each, and goes in
    // the last.
    constexpr const char* kFiller = "'a log grown long'";
    while (!fs::exists(log) || fs::file_size(log) < longest)
        run(fmt::format("INSERT OR REPLACE INTO preferences VALUES ({}, randomblob(16000))", kFiller));
    run(fmt::format("BEGIN; DELETE FROM preferences WHERE key = {}; {}; COMMIT", kFiller, a[1]));
    const std::string logged = BytesOf(log), indexed = BytesOf(index);
    sqlite3_close(connection);
    for (const auto& [to, bytes] : {std::pair{file, main}, std::pair{log, logged}, std::pair{index, indexed}})
        std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes;
}

/// Root writes to any file that has no write permission, but not to an immutable one.
void SetImmutable(const fs::path& file, bool immutable) {
    if (geteuid() != 0) return;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    const bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                      ioctl(descriptor, FS_IOC_SETFLAGS,
                            &(flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL)) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!done) throw Failure(fmt::format("cannot change the flags of {}: {}", file.string(), std::strerror(errno)));
}

void SetReadOnly(bool readOnly) {
    const fs::path file = SaveFile();
    using fs::perms;
    if (!readOnly) SetImmutable(file, false);
    fs::permissions(file, perms::owner_write | perms::group_write | perms::others_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
    if (readOnly) SetImmutable(file, true);
    // A locked file left behind could not be removed with its scratch folder.
    if (readOnly) Driver::Instance().AtEnd([file] { SetImmutable(file, false); });
}

/// The data folder, that no file can be made in or removed from, for root as well.
void MakeFolderImmutable() {
    if (Driver::Instance().GameIsRunning()) throw Failure("this works only between launches; quit first");
    Driver::Instance().CloseStoredData();
    if (geteuid() != 0) throw Skip("only root can make a folder immutable");
    const fs::path folder = options.launch.dataDir;
    SetImmutable(folder, true);
    Driver::Instance().AtEnd([folder] { SetImmutable(folder, false); });
}

void ExpectRefused(const Arguments& a) {
    try {
        Driver::Instance().Start("");
    } catch (const Failure& refusal) {
        if (std::string_view(refusal.what()).find(a[0]) != std::string_view::npos) return;
        throw Failure(fmt::format("the game was refused with: {}", refusal.what()));
    }
    throw Failure("the game started");
}

const CommandSet commands{
    {"save sql STATEMENTS", Runs::InDriver, RunSql,
     "between launches: change the save file with SQL, as sqlite3 would: \"DELETE FROM side_orders\""},
    {"expect sql QUERY RESULT", Runs::InDriver,
     [](const Arguments& a) {
         if (const std::string result = Query(a[0]); result != a[1]) throw Failure(fmt::format("it gives {}", result));
     },
     "between launches: the query of the save file gives that, as text: \"SELECT typeof(value) FROM ...\" blob"},
    {"keep entries", Runs::InDriver, [](const Arguments&) { keptEntries = ReadEntries(); },
     "between launches: remember every entry of the save, by table and key"},
    {"expect entries kept", Runs::InDriver, [](const Arguments&) { ExpectEntriesKept(); },
     "between launches: the save holds those entries, each with its value, and no others"},
    {"save cut PAGES", Runs::InDriver, Cut, "between launches: cut so many pages off the end of the save file"},
    {"save scribble PAGE", Runs::InDriver, Scribble, "between launches: overwrite one page of the save file (from 1)"},
    {"save zero PAGE", Runs::InDriver, [](const Arguments& a) { ScribbleOn(SaveFile(), a, '\0'); },
     "between launches: zero one page of the save file (from 1)"},
    {"save zero leaf TEXT", Runs::InDriver, ZeroLeafHolding,
     "between launches: zero the first leaf page of a table of the save that holds the text, as a key's row"},
    {"save zero overflow KEY", Runs::InDriver, ZeroOverflowOf,
     "between launches: zero the first page past its leaf that the row of a key runs on to, a long profile's"},
    {"copy scribble PAGE", Runs::InDriver, ScribbleCopy,
     "between launches: overwrite one page of the save's last good copy (from 1)"},
    {"copy zero PAGE", Runs::InDriver, [](const Arguments& a) { ScribbleOn(CopyFile(), a, '\0'); },
     "between launches: zero one page of the save's last good copy (from 1)"},
    {"copy cut PAGES", Runs::InDriver, [](const Arguments& a) { CutOff(CopyFile(), a); },
     "between launches: cut so many pages off the end of the save's last good copy"},
    {"save copy NAME", Runs::InDriver, CopySaveAs,
     "between launches: copy the save, with its log and that log's index, to another name of the data folder"},
    {"copy from NAME", Runs::InDriver, CopyFrom,
     "between launches: put a file of the data folder, as `save copy` left it, in place of the save's last good copy"},
    {"save log scribble FRAME", Runs::InDriver, [](const Arguments& a) { OverwriteFrame(a, '\x5a'); },
     "between launches: overwrite one frame of the log of the save's last writes (from 1), its header and its page"},
    {"save log zero FRAME", Runs::InDriver, [](const Arguments& a) { OverwriteFrame(a, '\0'); },
     "between launches: likewise with zeros"},
    {"save log cut FRAME", Runs::InDriver,
     [](const Arguments& a) {
         const fs::path log = LogFile();
         fs::resize_file(log, FrameOf(log, a[0]).first);
     },
     "between launches: cut the log of the save's last writes at the start of that frame"},
    {"save log grow MIB STATEMENTS", Runs::InDriver, GrowLog,
     "between launches: commit again and again until the log of the save's last writes holds so many MiB, then commit "
     "the statements, and leave the save as a kill does"},
    {"save readonly", Runs::InDriver, [](const Arguments&) { SetReadOnly(true); },
     "between launches: make the save file read-only, for root as well, in a folder still writable"},
    {"save writable", Runs::InDriver, [](const Arguments&) { SetReadOnly(false); },
     "between launches: make it writable again"},
    {"data folder immutable", Runs::InDriver, [](const Arguments&) { MakeFolderImmutable(); },
     "between launches: let no file be made in the data folder, nor removed, for root as well (skipped elsewhere)"},
    {"data folder mutable", Runs::InDriver, [](const Arguments&) { SetImmutable(options.launch.dataDir, false); },
     "between launches: let them be again"},
    {"expect refused TEXT", Runs::InDriver, ExpectRefused,
     "launch the game, which refuses to start with a sentence that contains the text"},
};

} // namespace
} // namespace drive
