#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/services/PreferenceDatabase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceDatabase::Value;

constexpr std::string_view kMainTable = "preferences";

/// The same sentence for a folder and for a save in it that cannot be written.
Preferences::OpenError CannotWrite(const fs::path& folder, int error) {
    return Preferences::OpenError(
        fmt::format("Cannot write to the data folder {}: {}.", folder.string(), std::strerror(error)));
}

/// A save that the game may read but not write would be played on and never stored; one that is a pipe or a device
/// would be read for ever, or never stored either.
void RequireWritable(const fs::path& folder, const std::string& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const int descriptor = open((file + suffix).c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno != ENOENT) throw CannotWrite(folder, errno);
        if (descriptor < 0) continue;
        struct stat status {};
        const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        close(descriptor);
        if (!regular)
            throw Preferences::OpenError(fmt::format("Cannot open the saved game in {}: {} is not a regular file.",
                                                     folder.string(), fs::path(file + suffix).filename().string()));
    }
}

/// Keeps other copies of the game out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor(open((folder / "preferences.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (descriptor < 0) throw CannotWrite(folder, errno);
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            throw Preferences::OpenError(
                fmt::format("Another copy of the game is already running with the data folder {}.", folder.string()));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

struct Store {
    std::optional<FolderLock> lock;
    std::optional<PreferenceDatabase> database;
    PreferenceDatabase::Tables tables;
    bool lastCommitFailed = false;
};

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

void ReadDatabase(Store& store, const fs::path& file) {
    store.tables = store.database.emplace(file).Read();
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

std::size_t EntriesIn(const PreferenceDatabase::Tables& tables) {
    std::size_t entries = 0;
    for (const auto& [name, table] : tables) entries += table.values.size();
    return entries;
}

/// A damaged file is moved aside, and what can still be read out of it starts the new one.
void ReadOrReplaceDatabase(Store& store, const fs::path& file) {
    try {
        ReadDatabase(store, file);
    } catch (const PreferenceDatabase::Error& error) {
        if (!error.unreadable) throw;
        store.database.reset();
        const std::string aside = MoveAside(file);
        const PreferenceDatabase::Tables salvaged = PreferenceDatabase::Salvage(aside);
        Log::Error(fmt::format("{} is unreadable ({}); moved aside as {}, and the {} entries still readable in it "
                               "were kept",
                               file.string(), error.what(), aside, EntriesIn(salvaged)));
        ReadDatabase(store, file);
        if (!salvaged.empty()) {
            store.database->WriteChanges(salvaged);
            store.tables = store.database->Read();
        }
    }
}

} // namespace

void Preferences::Open(const fs::path& dataDir) {
    Close();
    std::error_code reportedByTheLock;
    fs::create_directories(dataDir, reportedByTheLock);
    auto store = std::make_unique<Store>();
    store->lock.emplace(dataDir);
    RequireWritable(dataDir, (dataDir / "preferences.db").string());
    try {
        ReadOrReplaceDatabase(*store, dataDir / "preferences.db");
    } catch (const std::runtime_error& error) {
        throw OpenError(fmt::format("Cannot open the saved game in {}: {}.", dataDir.string(), error.what()));
    }
    CurrentStore() = std::move(store);
}

void Preferences::OpenInMemory() {
    Close();
}

void Preferences::Close() {
    Commit();
    CurrentStore() = std::make_unique<Store>();
}

bool Preferences::Commit() {
    Store& store = *CurrentStore();
    auto unchanged = [](const auto& entry) { return entry.second.changed.empty(); };
    if (std::all_of(store.tables.begin(), store.tables.end(), unchanged)) return true;
    try {
        if (store.database) store.database->WriteChanges(store.tables);
    } catch (const PreferenceDatabase::Error& error) {
        if (!store.lastCommitFailed)
            Log::Error(fmt::format("Cannot store the preferences ({}); will keep trying", error.what()));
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
