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
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceDatabase::Value;
using Held = Preferences::Held;

constexpr std::string_view kMainTable = "preferences";
/// As SQLite makes a database, when the lock makes the save first.
constexpr mode_t kSaveMode = 0644;
/// The save, the log of its latest writes and that log's index: one set, that is only ever moved together.
constexpr const char* kSaveSuffixes[] = {"", "-wal", "-shm"};

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

/// However the full disk was met, the sentence says what the player can do about it.
Preferences::OpenError DiskFull(const fs::path& folder) {
    return Preferences::OpenError(
        fmt::format("Cannot open the saved game in {}: the disk is full; free some space, and start the game again.",
                    folder.string()));
}

/// The same sentence for a folder and for a save in it that cannot be written.
Preferences::OpenError CannotWrite(const fs::path& folder, int error) {
    if (IsDiskFull(error)) return DiskFull(folder);
    return Preferences::OpenError(
        fmt::format("Cannot write to the data folder {}: {}.", folder.string(), std::strerror(error)));
}

Preferences::OpenError NotRegular(const fs::path& folder, const fs::path& file) {
    return Preferences::OpenError(fmt::format("Cannot open the saved game in {}: {} is not a regular file.",
                                              folder.string(), file.filename().string()));
}

/// A link to nothing would have the game make the file wherever the link points, outside the data folder, or fail with
/// a sentence that does not name the link.
std::optional<fs::path> DanglingLinkTarget(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error)) || fs::exists(file, error) || error) return std::nullopt;
    return fs::read_symlink(file, error);
}

void RequireNoDanglingLink(const fs::path& folder, const fs::path& file) {
    if (const std::optional<fs::path> target = DanglingLinkTarget(file))
        throw Preferences::OpenError(fmt::format("Cannot open the saved game in {}: {} is a link to {}, which does not "
                                                 "exist.",
                                                 folder.string(), file.filename().string(), target->string()));
}

/// A save that the game may read but not write would be played on and never stored; one that is a pipe or a device
/// would be read for ever, or never stored either.
void RequireWritable(const fs::path& folder, const std::string& file) {
    for (const char* suffix : kSaveSuffixes) {
        RequireNoDanglingLink(folder, file + suffix);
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

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

/// Keeps other copies of the game away from a file, which it makes if need be. The system lets go of it however the
/// process ends.
class FileLock {
public:
    FileLock(const fs::path& file, const fs::path& folder, mode_t mode) {
        RequireNoDanglingLink(folder, file);
        // Not blocking, so that a pipe opens at once and is then known for what it is. A lock on a pipe or a device
        // would be shared with whatever else locks it, as a second game on another folder linked to the same device.
        descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, mode);
        if (descriptor < 0 && errno == EISDIR) throw NotRegular(folder, file);
        if (descriptor < 0) throw CannotWrite(folder, errno);
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            close(descriptor);
            throw NotRegular(folder, file);
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor);
            throw Preferences::OpenError(
                fmt::format("Another copy of the game is already running with the data folder {}.", folder.string()));
        }
    }
    FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~FileLock() {
        if (descriptor >= 0) close(descriptor);
    }

    /// False once the file has been removed, or another put at its name.
    bool IsAt(const fs::path& file) const {
        struct stat held {};
        return fstat(descriptor, &held) == 0 && IdOf(file) == FileId{held.st_dev, held.st_ino};
    }

private:
    int descriptor = -1;
};

struct Store {
    fs::path file;
    /// The folder's lock keeps a second copy from starting; the save's own lock holds even when someone removes the
    /// lock file, which a second copy would then make anew and take.
    std::optional<FileLock> folderLock;
    std::optional<FileLock> saveLock;
    std::optional<PreferenceDatabase> database;
    /// The log and its index that the database last wrote through, known apart from another's at their names.
    std::vector<FileId> companions;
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
    std::function<bool(std::string_view, std::string_view)> lacks;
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

/// The text of the player's state among a file's preferences, if there is one.
const std::string* StateText(const PreferenceDatabase::Tables& tables) {
    const auto table = tables.find(kMainTable);
    if (table == tables.end()) return nullptr;
    const auto entry = table->second.values.find(TheState().key);
    return entry != table->second.values.end() ? std::get_if<std::string>(&entry->second) : nullptr;
}

/// How much of the player's state a file's preferences hold; all of it while the game has not said where it lies.
Held HeldIn(const PreferenceDatabase::Tables& tables) {
    const PlayerState& state = TheState();
    if (!state.judge) return Held::Progress;
    const std::string* text = StateText(tables);
    return text ? state.judge(*text) : Held::Nothing;
}

/// A state of progress that lacks a part of the copy's, as an edit of the file can leave it, is no state to play on,
/// nor to replace the copy with.
bool LacksPartOfCopy(const PreferenceDatabase::Tables& tables, const PreferenceDatabase::Tables& copied) {
    const PlayerState& state = TheState();
    if (!state.lacks || HeldIn(tables) != Held::Progress) return false;
    const std::string* text = StateText(tables);
    const std::string* whole = StateText(copied);
    return text && whole && state.lacks(*text, *whole);
}

void ReadDatabase(Store& store) {
    store.tables = store.database.emplace(store.file).Read();
}

bool IsThere(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

void RemoveSet(const std::string& file) {
    std::error_code ignored;
    for (const char* suffix : kSaveSuffixes) fs::remove(file + suffix, ignored);
}

/// Renames the save and its companions to a name that no earlier casualty holds, and returns that name, or nothing
/// when no save is there. Companions that the game itself wrote through belong to a save that was removed or replaced
/// under it: of no use without it, and wrong with any other, they are taken away.
std::optional<std::string> MoveAside(const Store& store) {
    const std::string file = store.file.string();
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::optional<FileId> id = IdOf(file + suffix);
        const bool own = id && std::ranges::find(store.companions, *id) != store.companions.end();
        if (own && !store.saveLock->IsAt(store.file)) fs::remove(file + suffix);
    }
    if (!IsThere(file)) return std::nullopt;
    std::string aside = file + ".damaged";
    for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", file, number);
    // The log first: left beside a file that is not its own, it would be read into it.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (IsThere(file + suffix)) fs::rename(file + suffix, aside + suffix);
    }
    return aside;
}

void NoteCompanions(Store& store) {
    store.companions.clear();
    for (const char* suffix : {"-wal", "-shm"}) {
        if (const std::optional<FileId> id = IdOf(store.file.string() + suffix)) store.companions.push_back(*id);
    }
}

/// Makes a new save that holds `tables` under a name of its own, and only once it is whole and written moves what
/// stands at the save's name aside and puts the new one there, with the save's lock: a disk that fills midway leaves
/// the folder as it was. Returns where the old save went.
std::optional<std::string> ReplaceSave(Store& store, const PreferenceDatabase::Tables& tables) {
    const std::string file = store.file.string();
    const std::string made = file + ".new";
    // Left by a start that ended midway; a log of that one's must not be read into this one.
    RemoveSet(made);
    std::optional<FileLock> lock;
    try {
        lock.emplace(made, store.file.parent_path(), kSaveMode);
        PreferenceDatabase database(made);
        database.WriteChanges(tables);
        database.Checkpoint();
    } catch (...) {
        lock.reset();
        RemoveSet(made);
        throw;
    }
    store.database.reset();
    const std::optional<std::string> aside = MoveAside(store);
    for (const char* suffix : kSaveSuffixes) {
        if (IsThere(made + suffix)) fs::rename(made + suffix, file + suffix);
    }
    store.saveLock.reset();
    store.saveLock.emplace(std::move(*lock));
    store.database.emplace(store.file).Read();
    NoteCompanions(store);
    return aside;
}

std::size_t EntriesIn(const PreferenceDatabase::Tables& tables) {
    std::size_t entries = 0;
    for (const auto& [name, table] : tables) entries += table.values.size();
    return entries;
}

/// "1 entry", "24 entries": for the log.
std::string Entries(std::size_t count) {
    return fmt::format("{} {}", count, count == 1 ? "entry" : "entries");
}

std::string_view Were(std::size_t count) {
    return count == 1 ? "was" : "were";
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
    const bool takesState =
        (HeldIn(salvaged) == Held::Nothing && HeldIn(copied) != Held::Nothing) || LacksPartOfCopy(salvaged, copied);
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

/// Said when the player's state cannot be brought back whole, so that nobody takes the start for a new player's. A save
/// and a copy that hold entries but no state that can be used are a player's, damaged both, not a new player's.
void TellOfNoCopy(const Store& store, bool damaged, Held inCopy, bool copyHeldEntries) {
    if (HeldIn(store.tables) != Held::Nothing || inCopy != Held::Nothing) return;
    const std::string& key = TheState().key;
    if (!damaged && EntriesIn(store.tables) == 0 && !copyHeldEntries) return;
    Log::Error(fmt::format("{} holds no \"{}\" that can be used, and no last good copy holds one to take it from",
                           store.file.string(), key));
}

/// A copy that holds entries but no state that can be used, beside a save without one either, is all that is left of
/// the player: it is moved aside, so that the copy of a new player's save does not take its place, and is named in the
/// log for whoever can read it.
void KeepDamagedCopy(const Store& store, Held inCopy, bool copyHeldEntries) {
    if (HeldIn(store.tables) != Held::Nothing || inCopy != Held::Nothing || !copyHeldEntries) return;
    const std::string copy = LastGoodCopy(store.file).string();
    std::string aside = copy + ".damaged";
    for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", copy, number);
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (IsThere(copy + suffix)) fs::rename(copy + suffix, aside + suffix, error);
        if (error) break;
    }
    if (error)
        Log::Error(fmt::format("{} holds no \"{}\" that can be used, and cannot be moved aside ({})", copy,
                               TheState().key, error.message()));
    else
        Log::Error(fmt::format("{} holds no \"{}\" that can be used; moved aside as {}, with what can still be read "
                               "in it",
                               copy, TheState().key, aside));
}

bool IsEmptyBesideItsLog(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) == 0 && !error && IsThere(file.string() + "-wal");
}

/// Why the save cannot be played on as it was read, or nothing when it can.
std::string DamageIn(Store& store, const PreferenceDatabase::Tables& copied, Held inCopy, bool emptyBesideItsLog) {
    if (emptyBesideItsLog) return "it is empty, beside the log of its last writes";
    std::string damage;
    try {
        ReadDatabase(store);
        if (HeldIn(store.tables) == Held::Nothing && inCopy != Held::Nothing)
            damage = fmt::format("it holds no \"{}\" that can be used", TheState().key);
        else if (LacksPartOfCopy(store.tables, copied))
            damage = fmt::format("its \"{}\" lacks parts that {} holds", TheState().key,
                                 LastGoodCopy(store.file).filename().string());
        // What is moved aside, or left where it is when the start is refused, is the save as it was found.
        if (!damage.empty()) store.database->KeepLogOnClose();
    } catch (const PreferenceDatabase::Error& error) {
        if (!error.unreadable) throw;
        damage = error.what();
    }
    return damage;
}

/// What the log says of the last good copy's part in mending a damaged save.
std::string WhatTheCopyGave(const fs::path& copy, const Taken& taken) {
    if (!IsThere(copy))
        return fmt::format("there was no {} to take what it had lost of the preferences from",
                           copy.filename().string());
    if (taken.entries == 0) return fmt::format("{} gave none of the preferences that it had lost", copy.string());
    return fmt::format("the {} that it had lost of the preferences {} taken from {}{}",
                       taken.entries == 1 ? "one" : std::to_string(taken.entries), Were(taken.entries), copy.string(),
                       taken.note);
}

/// A damaged file is moved aside, and what can still be read out of it, with what it lost of the preferences taken
/// from its last good copy, starts the new one. A file from which the player's state cannot be read, where the copy
/// holds one, is damaged too, and a missing one is made again from the copy.
void ReadOrReplaceDatabase(Store& store, bool existed) {
    const fs::path copy = LastGoodCopy(store.file);
    PreferenceDatabase::Tables copied = ReadCopy(copy);
    const Held inCopy = HeldIn(copied);
    const bool copyHeldEntries = EntriesIn(copied) > 0;
    // SQLite throws away the log of an empty file as soon as it opens one, though that log is all that is left of the
    // save's last writes: such a save is not opened at all, but moved aside whole.
    const bool emptyBesideItsLog = existed && IsEmptyBesideItsLog(store.file);
    const std::string damage = DamageIn(store, copied, inCopy, emptyBesideItsLog);
    if (damage.empty()) {
        store.copyHeld = inCopy;
        if (HeldIn(store.tables) < inCopy)
            Log::Warning(
                fmt::format("{} holds a new player's \"{}\" where {} holds more, and the copy is kept as it is",
                            store.file.string(), TheState().key, copy.string()));
        KeepDamagedCopy(store, inCopy, copyHeldEntries);
        return TellOfNoCopy(store, false, inCopy, copyHeldEntries);
    }
    // Read where it lies: nothing is moved aside before the new save holds all that it gives.
    PreferenceDatabase::Tables salvaged =
        existed && !emptyBesideItsLog ? PreferenceDatabase::Salvage(store.file) : PreferenceDatabase::Tables();
    const std::size_t kept = EntriesIn(salvaged);
    const Taken taken = TakeLostPreferences(salvaged, std::move(copied));
    if (existed) {
        const std::optional<std::string> aside = ReplaceSave(store, salvaged);
        Log::Error(fmt::format("{} is unreadable ({}); moved aside as {}, the {} still readable in it {} kept, and {}",
                               store.file.string(), damage, aside.value_or("?"), Entries(kept), Were(kept),
                               WhatTheCopyGave(copy, taken)));
    } else {
        // The save's lock has just made the file, empty; a start refused from here on takes it away again.
        store.database->WriteChanges(salvaged);
        Log::Error(fmt::format("{} is missing; the {} of the preferences {} taken from {}{}", store.file.string(),
                               Entries(taken.entries), Were(taken.entries), copy.string(), taken.note));
    }
    store.tables = store.database->Read();
    KeepDamagedCopy(store, inCopy, copyHeldEntries);
    TellOfNoCopy(store, true, inCopy, copyHeldEntries);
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
    PreferenceDatabase::Tables everything = store.tables;
    for (auto& [name, table] : everything) {
        for (const auto& [key, value] : table.values) table.changed.insert(key);
    }
    const std::optional<std::string> aside = ReplaceSave(store, everything);
    const std::size_t entries = EntriesIn(store.tables);
    Log::Error(fmt::format("{} cannot be written ({}); {}, and the {} of the game {} stored anew", store.file.string(),
                           error.what(),
                           aside ? fmt::format("moved aside as {}", *aside) : "nothing was left at its name",
                           Entries(entries), entries == 1 ? "is" : "are"));
}

void Write(Store& store) {
    try {
        if (!store.database) throw PreferenceDatabase::Error("it was left half moved aside", true, 0);
        // Writing on into a save that is no longer at its name would lose all of it at the next start.
        if (!store.saveLock || !store.saveLock->IsAt(store.file))
            throw PreferenceDatabase::Error("it was removed or replaced while the game ran", true, 0);
        store.database->WriteChanges(store.tables);
        NoteCompanions(store);
    } catch (const PreferenceDatabase::Error& error) {
        if (!error.unreadable) throw;
        ReplaceWhilePlaying(store, error);
    }
}

} // namespace

void Preferences::Open(const fs::path& dataDir) {
    Close();
    if (const std::optional<fs::path> target = DanglingLinkTarget(dataDir))
        throw OpenError(fmt::format("Cannot write to the data folder {}: it is a link to {}, which does not exist.",
                                    dataDir.string(), target->string()));
    std::error_code reportedByTheLock;
    fs::create_directories(dataDir, reportedByTheLock);
    auto store = std::make_unique<Store>();
    store->file = dataDir / "preferences.db";
    store->folderLock.emplace(dataDir / "preferences.lock", dataDir, 0600);
    RequireWritable(dataDir, store->file.string());
    std::vector<fs::path> absent;
    for (const char* suffix : kSaveSuffixes) {
        if (!IsThere(store->file.string() + suffix)) absent.push_back(store->file.string() + suffix);
    }
    const bool existed = IsThere(store->file);
    store->saveLock.emplace(store->file, dataDir, kSaveMode);
    try {
        ReadOrReplaceDatabase(*store, existed);
    } catch (const std::runtime_error& error) {
        // A start that is refused leaves the folder as it found it: what it made of the save goes again.
        store->database.reset();
        std::error_code ignored;
        for (const fs::path& made : absent) fs::remove(made, ignored);
        const auto* failure = dynamic_cast<const PreferenceDatabase::Error*>(&error);
        const auto* system = dynamic_cast<const fs::filesystem_error*>(&error);
        if ((failure && failure->DiskIsFull()) || (system && IsDiskFull(system->code().value())))
            throw DiskFull(dataDir);
        throw OpenError(fmt::format("Cannot open the saved game in {}: {}.", dataDir.string(), error.what()));
    }
    NoteCompanions(*store);
    KeepLastGoodCopy(*store);
    CurrentStore() = std::move(store);
}

void Preferences::KeepStateUnder(std::string key, std::function<Held(std::string_view text)> judge,
                                 std::function<bool(std::string_view text, std::string_view whole)> lacks) {
    TheState() = {std::move(key), std::move(judge), std::move(lacks)};
}

void Preferences::OpenInMemory() {
    Close();
}

void Preferences::Close() {
    if (Commit())
        KeepLastGoodCopy(*CurrentStore());
    else
        Log::Error("The game closed before the preferences could be stored: what was played since they last were is "
                   "lost, and the save holds the game as it was then");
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
