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
using Held = Preferences::Held;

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
    /// As much of the player's state as the last good copy held when the save was opened: the copy is replaced only by
    /// as much. None when the read found damage: the copy then stays as it is until a save is read whole.
    std::optional<Held> copyHeld;
};

/// Where the game keeps the player's state, and how it tells how much of it a text holds.
struct PlayerState {
    std::string key;
    std::function<Held(std::string_view)> judge;
};

PlayerState& TheState() {
    static PlayerState state;
    return state;
}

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

/// `key` + "_damaged", or the first numbered key beside it, that holds nothing yet or `value` already.
std::string DamagedKeyFor(const PreferenceDatabase::Table& table, std::string_view key, const Value& value) {
    std::string damagedKey = fmt::format("{}_damaged", key);
    for (int number = 2;; ++number) {
        const auto held = table.values.find(damagedKey);
        if (held == table.values.end() || held->second == value) return damagedKey;
        damagedKey = fmt::format("{}_damaged_{}", key, number);
    }
}

/// How much of the player's state a file's preferences hold; all of it while the game has not said where it lies.
Held HeldIn(const PreferenceDatabase::Tables& tables) {
    const PlayerState& state = TheState();
    if (!state.judge) return Held::Progress;
    const auto table = tables.find(kMainTable);
    if (table == tables.end()) return Held::Nothing;
    const auto entry = table->second.values.find(state.key);
    const std::string* text = entry != table->second.values.end() ? std::get_if<std::string>(&entry->second) : nullptr;
    return text ? state.judge(*text) : Held::Nothing;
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

/// What the last good copy holds, or nothing when something else than a file stands at its name.
PreferenceDatabase::Tables ReadCopy(const fs::path& copy) {
    if (!IsPlainOrAbsent(copy)) {
        Log::Error(copy.string() + " is not a regular file, and is left alone");
        return {};
    }
    return PreferenceDatabase::Salvage(copy);
}

struct Taken {
    std::size_t entries = 0;
    /// What became of the player's state, for the log.
    std::string note;
};

/// The preferences that a damaged file no longer gives, as the last good copy of it holds them, and the player's whole
/// state from the copy when the file's own cannot be used, which is then kept under a key of its own. Side tables are
/// left out: an entry there that the damaged file lacks may have been taken away since, as a delivered order is.
Taken TakeLostPreferences(PreferenceDatabase::Tables& salvaged, PreferenceDatabase::Tables copied) {
    const bool takesState = HeldIn(salvaged) == Held::Nothing && HeldIn(copied) != Held::Nothing;
    auto held = copied.find(kMainTable);
    if (held == copied.end()) return {};
    PreferenceDatabase::Table& table = salvaged[std::string(kMainTable)];
    const std::string& stateKey = TheState().key;
    std::string damagedKey;
    if (auto unusable = table.values.find(stateKey); takesState && unusable != table.values.end()) {
        if (unusable->second != Value(std::string())) {
            damagedKey = DamagedKeyFor(table, stateKey, unusable->second);
            table.values.insert_or_assign(damagedKey, std::move(unusable->second));
            table.changed.insert(damagedKey);
        }
        table.values.erase(unusable);
    }
    std::size_t taken = 0;
    for (auto& [key, value] : held->second.values) {
        if (!table.values.try_emplace(key, std::move(value)).second) continue;
        table.changed.insert(key);
        ++taken;
    }
    if (!takesState) return {taken};
    const std::string kept =
        damagedKey.empty() ? "" : fmt::format(", and the one that it held is kept under \"{}\"", damagedKey);
    return {taken, fmt::format(", \"{}\" among them{}", stateKey, kept)};
}

/// Said when the player's state cannot be brought back whole, so that nobody takes the start for a new player's.
void TellOfNoCopy(const Store& store, bool damaged, Held inCopy) {
    if (HeldIn(store.tables) != Held::Nothing || inCopy != Held::Nothing) return;
    const std::string& key = TheState().key;
    const auto table = store.tables.find(kMainTable);
    if (!damaged && (table == store.tables.end() || !table->second.values.contains(key))) return;
    Log::Error(fmt::format("{} holds no \"{}\" that can be used, and no last good copy holds one to take it from",
                           store.file.string(), key));
}

/// A damaged file is moved aside, and what can still be read out of it, with what it lost of the preferences taken
/// from its last good copy, starts the new one. A file from which the player's state cannot be read, where the copy
/// holds one, is damaged too, and a missing one is made again from the copy.
void ReadOrReplaceDatabase(Store& store, bool existed) {
    const fs::path copy = LastGoodCopy(store.file);
    PreferenceDatabase::Tables copied = ReadCopy(copy);
    const Held inCopy = HeldIn(copied);
    std::string damage;
    try {
        ReadDatabase(store);
        if (HeldIn(store.tables) == Held::Nothing && inCopy != Held::Nothing)
            damage = fmt::format("it holds no \"{}\" that can be used", TheState().key);
    } catch (const PreferenceDatabase::Error& error) {
        if (!error.unreadable) throw;
        damage = error.what();
    }
    if (damage.empty()) {
        store.copyHeld = inCopy;
        if (HeldIn(store.tables) < inCopy)
            Log::Warning(
                fmt::format("{} holds a new player's \"{}\" where {} holds more, and the copy is kept as it is",
                            store.file.string(), TheState().key, copy.string()));
        return TellOfNoCopy(store, false, inCopy);
    }
    const std::string aside = existed ? StartAnew(store) : "";
    PreferenceDatabase::Tables salvaged = existed ? PreferenceDatabase::Salvage(aside) : PreferenceDatabase::Tables();
    const std::size_t kept = EntriesIn(salvaged);
    const Taken taken = TakeLostPreferences(salvaged, std::move(copied));
    if (!existed) {
        Log::Error(fmt::format("{} is missing; the {} entries of the preferences were taken from {}{}",
                               store.file.string(), taken.entries, copy.string(), taken.note));
    } else {
        Log::Error(fmt::format("{} is unreadable ({}); moved aside as {}, the {} entries still readable in it were "
                               "kept, and the {} that it had lost of the preferences were taken from {}{}",
                               store.file.string(), damage, aside, kept, taken.entries, copy.string(), taken.note));
    }
    if (!salvaged.empty()) {
        store.database->WriteChanges(salvaged);
        store.tables = store.database->Read();
    }
    TellOfNoCopy(store, true, inCopy);
}

/// Kept so that damage to the save costs nothing that was stored when it was last read whole.
void KeepLastGoodCopy(Store& store) {
    if (!store.database || !store.copyHeld || HeldIn(store.tables) < *store.copyHeld) return;
    const Held least = *store.copyHeld;
    try {
        if (!store.database->CopyTo(LastGoodCopy(store.file), [least](const PreferenceDatabase::Tables& copied) {
                return HeldIn(copied) >= least;
            }))
            Log::Error(fmt::format("{} holds less of \"{}\" than the game stored in it, and its last good copy is "
                                   "kept as it is",
                                   store.file.string(), TheState().key));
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
    std::error_code unknown;
    const bool existed = fs::exists(fs::symlink_status(store->file, unknown));
    store->saveLock.emplace(store->file, dataDir, kSaveMode);
    try {
        ReadOrReplaceDatabase(*store, existed);
    } catch (const std::runtime_error& error) {
        throw OpenError(fmt::format("Cannot open the saved game in {}: {}.", dataDir.string(), error.what()));
    }
    KeepLastGoodCopy(*store);
    CurrentStore() = std::move(store);
}

void Preferences::KeepStateUnder(std::string key, std::function<Held(std::string_view text)> judge) {
    TheState() = {std::move(key), std::move(judge)};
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
    // Starting over: the last good copy must not bring back what was deleted.
    CurrentStore()->copyHeld = Held::Nothing;
    auto& table = TableNamed(kMainTable);
    for (const auto& [key, value] : table.values) table.changed.insert(key);
    table.values.clear();
}

std::string Preferences::KeepDamaged(std::string_view key, std::string text) {
    const std::string damagedKey = DamagedKeyFor(TableNamed(kMainTable), key, text);
    SetString(damagedKey, std::move(text));
    return damagedKey;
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
