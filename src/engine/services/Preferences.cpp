#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/services/PreferenceDatabase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceDatabase::Value;

constexpr std::string_view kMainTable = "preferences";
/// As SQLite makes a database, when the lock makes the save first.
constexpr mode_t kSaveMode = 0644;

/// The same sentence for a folder and for a save in it that cannot be written.
Preferences::OpenError CannotWrite(const fs::path& folder, int error) {
    return Preferences::OpenError(
        fmt::format("Cannot write to the data folder {}: {}.", folder.string(), std::strerror(error)));
}

Preferences::OpenError NotRegular(const fs::path& folder, const fs::path& file) {
    return Preferences::OpenError(fmt::format("Cannot open the saved game in {}: {} is not a regular file.",
                                              folder.string(), file.filename().string()));
}

/// A save that the game may read but not write would be played on and never stored; one that is a pipe or a device
/// would be read for ever, or never stored either.
void RequireWritable(const fs::path& folder, const std::string& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const int descriptor = open((file + suffix).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == EISDIR) throw NotRegular(folder, file + suffix);
        if (descriptor < 0 && errno != ENOENT) throw CannotWrite(folder, errno);
        if (descriptor < 0) continue;
        struct stat status {};
        const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        close(descriptor);
        if (!regular) throw NotRegular(folder, file + suffix);
    }
}

/// Keeps other copies of the game away from a file. The system lets go of it however the process ends.
class FileLock {
public:
    FileLock(const fs::path& file, const fs::path& folder, mode_t mode)
        : descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode)) {
        if (descriptor < 0 && errno == EISDIR) throw NotRegular(folder, file);
        if (descriptor < 0) throw CannotWrite(folder, errno);
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            throw Preferences::OpenError(
                fmt::format("Another copy of the game is already running with the data folder {}.", folder.string()));
        }
    }
    FileLock(const FileLock&) = delete;
    ~FileLock() { close(descriptor); }

    /// False once the file has been removed, or another put at its name.
    bool IsAt(const fs::path& file) const {
        struct stat held {
        }, named{};
        return fstat(descriptor, &held) == 0 && stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
               held.st_ino == named.st_ino;
    }

private:
    int descriptor;
};

struct Store {
    fs::path file;
    /// The folder's lock keeps a second copy from starting; the save's own lock holds even when someone removes the
    /// lock file, which a second copy would then make anew and take.
    std::optional<FileLock> folderLock;
    std::optional<FileLock> saveLock;
    std::optional<PreferenceDatabase> database;
    PreferenceDatabase::Tables tables;
    bool lastCommitFailed = false;
};

std::function<void()>& FailureNotice() {
    static std::function<void()> notice;
    return notice;
}

fs::path LastGoodCopy(const fs::path& file) {
    return file.string() + ".last-good";
}

std::unique_ptr<Store>& CurrentStore() {
    static auto store = std::make_unique<Store>();
    return store;
}

PreferenceDatabase::Table& TableNamed(std::string_view name) {
    auto& tables = CurrentStore()->tables;
    auto found = tables.find(name);
    return found != tables.end() ? found->second : tables[std::string(name)];
}

const Value* Lookup(std::string_view table, std::string_view key) {
    const auto& values = TableNamed(table).values;
    auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void Put(std::string_view tableName, std::string_view key, Value value) {
    if (const Value* held = Lookup(tableName, key); held && *held == value) return;
    auto& table = TableNamed(tableName);
    table.values.insert_or_assign(std::string(key), std::move(value));
    table.changed.emplace(key);
}

void Remove(std::string_view tableName, std::string_view key) {
    auto& table = TableNamed(tableName);
    if (table.values.erase(std::string(key)) > 0) table.changed.emplace(key);
}

std::string AsText(const Value& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

void ReadDatabase(Store& store) {
    store.tables = store.database.emplace(store.file).Read();
}

/// Renames the database and its companions to a name that no earlier casualty holds, and returns that name.
std::string MoveAside(const std::string& file) {
    std::string aside = file + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
    }
    return aside;
}

/// Moves a damaged database aside and starts an empty one in its place, which the save's lock moves to.
std::string StartAnew(Store& store) {
    store.database.reset();
    const std::string aside = MoveAside(store.file.string());
    store.saveLock.reset();
    store.saveLock.emplace(store.file, store.file.parent_path(), kSaveMode);
    store.database.emplace(store.file).Read();
    return aside;
}

std::size_t EntriesIn(const PreferenceDatabase::Tables& tables) {
    std::size_t entries = 0;
    for (const auto& [name, table] : tables) entries += table.values.size();
    return entries;
}

/// The preferences that a damaged file no longer gives, as the last good copy of it holds them. Side tables are left
/// out: an entry there that the damaged file lacks may have been taken away since, as a delivered order is.
std::size_t TakeLostPreferences(PreferenceDatabase::Tables& salvaged, const fs::path& copy) {
    if (!IsPlainOrAbsent(copy)) {
        Log::Error(copy.string() + " is not a regular file, and is left alone");
        return 0;
    }
    PreferenceDatabase::Tables copied = PreferenceDatabase::Salvage(copy);
    auto held = copied.find(kMainTable);
    if (held == copied.end()) return 0;
    PreferenceDatabase::Table& table = salvaged[std::string(kMainTable)];
    std::size_t taken = 0;
    for (auto& [key, value] : held->second.values) {
        if (!table.values.try_emplace(key, std::move(value)).second) continue;
        table.changed.insert(key);
        ++taken;
    }
    return taken;
}

/// A damaged file is moved aside, and what can still be read out of it, with what it lost of the preferences taken
/// from its last good copy, starts the new one.
void ReadOrReplaceDatabase(Store& store) {
    try {
        ReadDatabase(store);
    } catch (const PreferenceDatabase::Error& error) {
        if (!error.unreadable) throw;
        const std::string aside = StartAnew(store);
        PreferenceDatabase::Tables salvaged = PreferenceDatabase::Salvage(aside);
        const std::size_t kept = EntriesIn(salvaged);
        const std::size_t copied = TakeLostPreferences(salvaged, LastGoodCopy(store.file));
        Log::Error(fmt::format("{} is unreadable ({}); moved aside as {}, the {} entries still readable in it were "
                               "kept, and the {} that it had lost of the preferences were taken from {}",
                               store.file.string(), error.what(), aside, kept, copied,
                               LastGoodCopy(store.file).string()));
        if (!salvaged.empty()) {
            store.database->WriteChanges(salvaged);
            store.tables = store.database->Read();
        }
    }
}

/// Kept so that damage to the save costs nothing that was stored when it was last read whole.
void KeepLastGoodCopy(Store& store) {
    if (!store.database) return;
    try {
        store.database->CopyTo(LastGoodCopy(store.file));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Cannot keep a copy of the save ({})", error.what()));
    }
}

/// A file found damaged while playing is moved aside, and everything the game holds is stored in a new one.
void ReplaceWhilePlaying(Store& store, const PreferenceDatabase::Error& error) {
    const std::string aside = StartAnew(store);
    for (auto& [name, table] : store.tables) {
        for (const auto& [key, value] : table.values) table.changed.insert(key);
    }
    Log::Error(fmt::format("{} cannot be written ({}); moved aside as {}, and the {} entries of the game are stored "
                           "anew",
                           store.file.string(), error.what(), aside, EntriesIn(store.tables)));
}

void Write(Store& store) {
    try {
        if (!store.database) throw PreferenceDatabase::Error("it was left half moved aside", true, 0);
        // Writing on into a save that is no longer at its name would lose all of it at the next start.
        if (!store.saveLock || !store.saveLock->IsAt(store.file))
            throw PreferenceDatabase::Error("it was removed or replaced while the game ran", true, 0);
        store.database->WriteChanges(store.tables);
    } catch (const PreferenceDatabase::Error& error) {
        if (!error.unreadable) throw;
        ReplaceWhilePlaying(store, error);
        store.database->WriteChanges(store.tables);
    }
}

} // namespace

void Preferences::Open(const fs::path& dataDir) {
    Close();
    std::error_code reportedByTheLock;
    fs::create_directories(dataDir, reportedByTheLock);
    auto store = std::make_unique<Store>();
    store->file = dataDir / "preferences.db";
    store->folderLock.emplace(dataDir / "preferences.lock", dataDir, 0600);
    RequireWritable(dataDir, store->file.string());
    store->saveLock.emplace(store->file, dataDir, kSaveMode);
    try {
        ReadOrReplaceDatabase(*store);
    } catch (const std::runtime_error& error) {
        throw OpenError(fmt::format("Cannot open the saved game in {}: {}.", dataDir.string(), error.what()));
    }
    KeepLastGoodCopy(*store);
    CurrentStore() = std::move(store);
}

void Preferences::OpenInMemory() {
    Close();
}

void Preferences::Close() {
    if (Commit()) KeepLastGoodCopy(*CurrentStore());
    CurrentStore() = std::make_unique<Store>();
}

void Preferences::OnFailure(std::function<void()> tell) {
    FailureNotice() = std::move(tell);
}

bool Preferences::Commit(bool tellIfItFails) {
    Store& store = *CurrentStore();
    auto unchanged = [](const auto& entry) { return entry.second.changed.empty(); };
    if (std::all_of(store.tables.begin(), store.tables.end(), unchanged)) return true;
    try {
        if (!store.file.empty()) Write(store);
    } catch (const std::exception& error) {
        if (!store.lastCommitFailed)
            Log::Error(fmt::format("Cannot store the preferences ({}); will keep trying", error.what()));
        if ((!store.lastCommitFailed || tellIfItFails) && FailureNotice()) FailureNotice()();
        store.lastCommitFailed = true;
        return false;
    }
    if (store.lastCommitFailed) Log::Info("The preferences are being stored again");
    store.lastCommitFailed = false;
    for (auto& [name, table] : store.tables) table.changed.clear();
    return true;
}

bool Preferences::HasKey(std::string_view key) {
    return Lookup(kMainTable, key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = std::get_if<int>(Lookup(kMainTable, key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = std::get_if<float>(Lookup(kMainTable, key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(Lookup(kMainTable, key));
    return value ? *value : std::string(fallback);
}

std::optional<std::string> Preferences::Describe(std::string_view key) {
    const Value* value = Lookup(kMainTable, key);
    return value ? std::optional(AsText(*value)) : std::nullopt;
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(kMainTable, key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(kMainTable, key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Put(kMainTable, key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Remove(kMainTable, key);
}

void Preferences::DeleteAll() {
    auto& table = TableNamed(kMainTable);
    for (const auto& [key, value] : table.values) table.changed.insert(key);
    table.values.clear();
}

Preferences::SideTable::SideTable(std::string_view name) : table(fmt::format("side_{}", name)) {}

std::optional<std::string> Preferences::SideTable::Get(std::string_view key) const {
    const Value* value = Lookup(table, key);
    return value ? std::optional(AsText(*value)) : std::nullopt;
}

std::map<std::string, std::string> Preferences::SideTable::Entries() const {
    std::map<std::string, std::string> entries;
    for (const auto& [key, value] : TableNamed(table).values) entries[key] = AsText(value);
    return entries;
}

void Preferences::SideTable::Set(std::string_view key, std::string value) const {
    Put(table, key, std::move(value));
}

void Preferences::SideTable::Delete(std::string_view key) const {
    Remove(table, key);
}

} // namespace engine
