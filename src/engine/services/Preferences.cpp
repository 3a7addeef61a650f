#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Text.h"
#include "engine/services/PreferenceDatabase.h"
#include "engine/services/WriteAheadLog.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceDatabase::Value;
using Held = Preferences::Held;
using Standing = Preferences::Standing;

constexpr std::string_view kMainTable = "preferences";
/// As SQLite makes a database, when the lock makes the save first.
constexpr mode_t kSaveMode = 0644;
/// The save, the log of its latest writes and that log's index: one set, that is only ever moved together.
constexpr const char* kSaveSuffixes[] = {"", "-wal", "-shm"};

bool IsDiskFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

/// The folder, or where it would be made.
fs::path NearestThere(fs::path folder) {
    std::error_code error;
    while (!fs::exists(folder, error) && folder.has_relative_path() && folder != folder.parent_path())
        folder = folder.parent_path();
    return folder;
}

/// However the full disk was met, the sentence says what the player can do about it. A disk can have room for bytes
/// and none for another file.
Preferences::OpenError DiskFull(const fs::path& folder) {
    struct statvfs disk {};
    const bool noFiles = statvfs(NearestThere(folder).c_str(), &disk) == 0 && disk.f_files > 0 && disk.f_favail == 0;
    if (noFiles)
        return Preferences::OpenError(fmt::format("Cannot open the saved game in {}: the disk can take no more files; "
                                                  "remove some, and start the game again.",
                                                  folder.string()));
    return Preferences::OpenError(
        fmt::format("Cannot open the saved game in {}: the disk is full; free some space, and start the game again.",
                    folder.string()));
}

/// What the system says when a new file is made in the folder, or 0 when one can be.
int WhyNoFileCanBeMade(const fs::path& folder) {
    const fs::path trial = folder / "preferences.db.trial";
    const int descriptor = open(trial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const int why = descriptor < 0 ? errno : 0;
    if (descriptor >= 0) {
        close(descriptor);
        unlink(trial.c_str());
    }
    return why == EEXIST ? 0 : why;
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
    std::optional<Standing> copyHeld;
};

/// Where the game keeps the player's state, and how it tells how much of it a text holds.
struct PlayerState {
    std::string key;
    std::function<Standing(std::string_view)> judge;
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
Standing HeldIn(const PreferenceDatabase::Tables& tables) {
    const PlayerState& state = TheState();
    if (!state.judge) return {Held::Progress};
    const std::string* text = StateText(tables);
    return text ? state.judge(*text) : Standing{};
}

/// A new player's state beside a copy that holds progress is no new start: the game never makes a new player's state
/// while any is stored, and one put in its place by hand, or by another game's save, would replace the copy once
/// played on.
bool LessThanCopy(const PreferenceDatabase::Tables& tables, Standing inCopy) {
    const Held held = HeldIn(tables).held;
    return inCopy.held != Held::Nothing &&
           (held == Held::Nothing || (held == Held::NewPlayer && inCopy.held == Held::Progress));
}

/// A table whose name the file has lost is the preferences when it holds the player's state.
std::optional<std::string> NameByState(const PreferenceDatabase::Table& table) {
    if (TheState().key.empty() || !table.values.contains(TheState().key)) return std::nullopt;
    return std::string(kMainTable);
}

/// A state of progress that lacks a part of the copy's, as an edit of the file can leave it, is no state to play on,
/// nor to replace the copy with.
bool LacksPartOfCopy(const PreferenceDatabase::Tables& tables, const PreferenceDatabase::Tables& copied) {
    const PlayerState& state = TheState();
    if (!state.lacks || HeldIn(tables).held != Held::Progress) return false;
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

struct Copy {
    PreferenceDatabase::Tables tables;
    /// Why the copy cannot be read whole; empty when it can, or is not there.
    std::string damage;
};

/// What the last good copy holds, or nothing when something else than a file stands at its name.
Copy ReadCopy(const fs::path& copy) {
    if (!IsPlainOrAbsent(copy)) {
        Log::Error(copy.string() + " is not a regular file, and is left alone");
        return {};
    }
    if (!IsThere(copy)) return {};
    Copy read{PreferenceDatabase::Salvage(copy, NameByState), PreferenceDatabase::Damage(copy)};
    // The game copies no state that cannot be used: one there is damage to the copy, though the file reads.
    if (read.damage.empty() && StateText(read.tables) && HeldIn(read.tables).held == Held::Nothing)
        read.damage = fmt::format("its \"{}\" cannot be used", TheState().key);
    return read;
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
    // A damaged save's state that has come less far than the copy's, as an old page read where the new one is lost
    // can give, is no better than none.
    const bool behind = HeldIn(salvaged).held == Held::Progress && HeldIn(salvaged) < HeldIn(copied);
    const bool takesState = LessThanCopy(salvaged, HeldIn(copied)) || LacksPartOfCopy(salvaged, copied) || behind;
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
/// and a copy that hold entries but no state that can be used are a player's, damaged both, not a new player's; so
/// is a save without one beside a copy that could not be read whole.
void TellOfNoCopy(const Store& store, bool damaged, Standing inCopy, bool copyHeldEntries) {
    if (HeldIn(store.tables).held != Held::Nothing || inCopy.held != Held::Nothing) return;
    const std::string& key = TheState().key;
    if (!damaged && EntriesIn(store.tables) == 0 && !copyHeldEntries) return;
    Log::Error(fmt::format("{} holds no \"{}\" that can be used, and no last good copy holds one to take it from",
                           store.file.string(), key));
}

/// A copy that cannot be read whole, or that holds entries but no state that can be used beside a save without one
/// either, may be all that is left of the player: it is moved aside, so that no copy of the save takes its place, and
/// is named in the log for whoever can read it. True when it was moved.
bool KeepDamagedCopy(const Store& store, const Copy& copied, Standing inCopy) {
    const bool stateless =
        HeldIn(store.tables).held == Held::Nothing && inCopy.held == Held::Nothing && EntriesIn(copied.tables) > 0;
    if (copied.damage.empty() && !stateless) return false;
    const std::string copy = LastGoodCopy(store.file).string();
    std::string aside = copy + ".damaged";
    for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", copy, number);
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (IsThere(copy + suffix)) fs::rename(copy + suffix, aside + suffix, error);
        if (error) break;
    }
    const std::string& key = TheState().key;
    const std::size_t entries = EntriesIn(copied.tables);
    if (error)
        Log::Error(fmt::format("{} {}, and cannot be moved aside ({})", copy,
                               copied.damage.empty() ? fmt::format("holds no \"{}\" that can be used", key)
                                                     : fmt::format("is unreadable ({})", copied.damage),
                               error.message()));
    else if (copied.damage.empty())
        Log::Error(fmt::format("{} holds no \"{}\" that can be used; moved aside as {}, with what can still be read "
                               "in it",
                               copy, key, aside));
    else
        Log::Error(fmt::format("{} is unreadable ({}); moved aside as {}, with the {} still readable in it, {}", copy,
                               copied.damage, aside, Entries(entries),
                               inCopy.held != Held::Nothing ? fmt::format("\"{}\" among them", key)
                                                            : fmt::format("but no \"{}\" that can be used", key)));
    return !error;
}

bool IsEmptyBesideItsLog(const fs::path& file) {
    std::error_code error;
    return fs::file_size(file, error) == 0 && !error && IsThere(file.string() + "-wal");
}

/// What the log of the save's last writes holds, read by the game itself where the database would throw it away:
/// beside a save that is missing or empty, whose log the database deletes on opening it, and past a damaged frame,
/// where the database drops every later write without a word.
struct LogReplay {
    /// How the save stands beside its log, for the log: "is missing beside the log of its last writes, ...".
    std::string said;
    PreferenceDatabase::Tables tables;
    /// Nothing stood at the save's name but the log.
    bool missing = false;
};

/// The preferences in a database file's bytes, read as from a damaged one.
PreferenceDatabase::Tables SalvageImage(const fs::path& scratch, std::string image) {
    // Marked as a file without a log, so that reading it looks for none.
    if (image.size() >= 20) image[18] = image[19] = 1;
    RemoveSet(scratch.string());
    const int descriptor = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kSaveMode);
    int error = descriptor < 0 ? errno : 0;
    for (std::size_t written = 0; !error && written < image.size();) {
        const ssize_t now = write(descriptor, image.data() + written, image.size() - written);
        if (now < 0 && errno != EINTR) error = errno;
        if (now > 0) written += static_cast<std::size_t>(now);
    }
    if (descriptor >= 0 && close(descriptor) != 0 && !error) error = errno;
    if (error) {
        RemoveSet(scratch.string());
        throw fs::filesystem_error("cannot write", scratch, std::error_code(error, std::generic_category()));
    }
    PreferenceDatabase::Tables tables = PreferenceDatabase::Salvage(scratch);
    RemoveSet(scratch.string());
    return tables;
}

std::optional<LogReplay> ReplayedLog(const Store& store, bool existed) {
    const std::string file = store.file.string();
    if (!IsThere(file + "-wal")) return std::nullopt;
    std::string main;
    if (existed) {
        std::string problem;
        std::optional<std::string> bytes = ReadPlainFile(store.file, std::uintmax_t{64} << 20, problem);
        if (!bytes) return std::nullopt;
        main = std::move(*bytes);
    }
    const std::optional<WriteAheadLog> log = WriteAheadLog::Read(file + "-wal", file + "-shm");
    const std::string_view state = existed ? "empty" : "missing";
    if (!log) {
        // Nothing in it can be read, but it is not deleted either: it goes aside with what stands at the save's name.
        std::error_code error;
        if (!main.empty() || fs::file_size(file + "-wal", error) == 0 || error) return std::nullopt;
        return LogReplay{
            fmt::format("is {} beside a log of its last writes with no frame that can be read", state), {}, !existed};
    }
    if (!main.empty() && !log->IsDamaged()) return std::nullopt;
    PreferenceDatabase::Tables tables = SalvageImage(file + ".replayed", log->Replay(main));
    std::string said;
    if (!main.empty())
        said = fmt::format("is unreadable (the log of its last writes is damaged: {})", log->Damage());
    else if (log->IsDamaged())
        said = fmt::format("is {} beside the log of its last writes, which is damaged: {}", state, log->Damage());
    else if (log->Commits() == 0)
        said = fmt::format("is {} beside the log of its last writes, which holds no commit", state);
    else
        said = fmt::format("is {} beside the log of its last writes, whose {} replayed", state,
                           log->Commits() == 1 ? "one commit was" : fmt::format("{} commits were", log->Commits()));
    return LogReplay{std::move(said), std::move(tables), !existed};
}

/// Why the save cannot be played on as it was read, or nothing when it can.
std::string DamageIn(Store& store, const PreferenceDatabase::Tables& copied, Standing inCopy, bool emptyBesideItsLog) {
    if (emptyBesideItsLog) return "it is empty, beside the log of its last writes";
    std::string damage;
    try {
        ReadDatabase(store);
        const std::string& key = TheState().key;
        if (HeldIn(store.tables).held == Held::Nothing && inCopy.held != Held::Nothing)
            damage = fmt::format("it holds no \"{}\" that can be used", key);
        else if (LessThanCopy(store.tables, inCopy))
            damage = fmt::format("it holds a new player's \"{}\" where {} holds progress", key,
                                 LastGoodCopy(store.file).filename().string());
        else if (LacksPartOfCopy(store.tables, copied))
            damage =
                fmt::format("its \"{}\" lacks parts that {} holds", key, LastGoodCopy(store.file).filename().string());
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
/// holds one, is damaged too, and a missing one is made again from the copy. A copy that cannot be read whole gives
/// what can still be read in it, and is then moved aside.
void ReadOrReplaceDatabase(Store& store, bool existed) {
    const fs::path copy = LastGoodCopy(store.file);
    const Copy copied = ReadCopy(copy);
    const Standing inCopy = HeldIn(copied.tables);
    const bool copyHeldEntries = EntriesIn(copied.tables) > 0;
    // SQLite throws away the log of an empty file as soon as it opens one, though that log is all that is left of the
    // save's last writes: such a save is not opened at all, but moved aside whole, and its log is read here.
    std::optional<LogReplay> replay = ReplayedLog(store, existed);
    const bool emptyBesideItsLog = replay || (existed && IsEmptyBesideItsLog(store.file));
    const std::string damage = replay ? replay->said : DamageIn(store, copied.tables, inCopy, emptyBesideItsLog);
    if (damage.empty()) {
        store.copyHeld = inCopy;
        if (HeldIn(store.tables) < inCopy)
            Log::Warning(fmt::format("{} holds a \"{}\" that has come less far than the one in {}, and the copy is "
                                     "kept as it is",
                                     store.file.string(), TheState().key, copy.string()));
    } else {
        // Read where it lies: nothing is moved aside before the new save holds all that it gives.
        PreferenceDatabase::Tables salvaged = replay ? std::move(replay->tables)
                                              : existed && !emptyBesideItsLog
                                                  ? PreferenceDatabase::Salvage(store.file, NameByState)
                                                  : PreferenceDatabase::Tables();
        const std::size_t kept = EntriesIn(salvaged);
        const Taken taken = TakeLostPreferences(salvaged, copied.tables);
        if (replay) {
            const std::optional<std::string> aside = ReplaceSave(store, salvaged);
            Log::Error(fmt::format("{} {}; {} as {}, the {} read from {} {} kept, and {}", store.file.string(), damage,
                                   replay->missing ? "its log moved aside" : "moved aside with its log",
                                   replay->missing ? aside.value_or("?") + "-wal" : aside.value_or("?"), Entries(kept),
                                   replay->missing ? "it" : "them", Were(kept), WhatTheCopyGave(copy, taken)));
        } else if (existed) {
            const std::optional<std::string> aside = ReplaceSave(store, salvaged);
            Log::Error(
                fmt::format("{} is unreadable ({}); moved aside as {}, the {} still readable in it {} kept, and {}",
                            store.file.string(), damage, aside.value_or("?"), Entries(kept), Were(kept),
                            WhatTheCopyGave(copy, taken)));
        } else {
            // The save's lock has just made the file, empty; a start refused from here on takes it away again.
            store.database->WriteChanges(salvaged);
            Log::Error(fmt::format("{} is missing; the {} of the preferences {} taken from {}{}", store.file.string(),
                                   Entries(taken.entries), Were(taken.entries), copy.string(), taken.note));
        }
        store.tables = store.database->Read();
    }
    // Once the copy is moved aside, nothing stands at its name for a copy of this save to replace.
    if (KeepDamagedCopy(store, copied, inCopy)) store.copyHeld = Standing{};
    TellOfNoCopy(store, !damage.empty() || !copied.damage.empty(), inCopy, copyHeldEntries);
}

/// A new save that a game was putting in place of a damaged one when it ended. Whole, it holds all that the game
/// meant to store, and goes in place now, as it would have then, what stands at the save's name moved aside; unless
/// that reads whole and has come further, as when an earlier build left the new save lying and the player has played
/// on since: it is then only moved aside itself. Cut short before it was whole, it holds nothing that the save does
/// not, since nothing is moved aside before the new save is whole, and goes.
void FinishReplacement(const Store& store) {
    const std::string file = store.file.string(), made = file + ".new";
    std::error_code error;
    if (!IsThere(made)) {
        // The log and its index of a new save that was put in place, or never made.
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::is_regular_file(fs::symlink_status(made + suffix, error)) &&
                fs::file_size(made + suffix, error) == 0)
                fs::remove(made + suffix, error);
        }
        return;
    }
    // Anything else at its name is for the start to name, as it makes the new save there.
    if (!fs::is_regular_file(fs::symlink_status(made, error))) return;
    if (!PreferenceDatabase::Damage(made).empty()) {
        Log::Info(fmt::format("{}, a new save left unfinished, holds nothing that {} does not, and is removed", made,
                              store.file.filename().string()));
        return RemoveSet(made);
    }
    const PreferenceDatabase::Tables held = PreferenceDatabase::Salvage(made);
    const bool further = IsThere(file) && PreferenceDatabase::Damage(file).empty() &&
                         HeldIn(PreferenceDatabase::Salvage(file)) > HeldIn(held);
    try {
        if (further) {
            std::string aside = made + ".damaged";
            for (int number = 2; IsThere(aside); ++number) aside = fmt::format("{}.damaged-{}", made, number);
            for (const char* suffix : {"-wal", "-shm", ""}) {
                if (IsThere(made + suffix)) fs::rename(made + suffix, aside + suffix);
            }
            return Log::Warning(
                fmt::format("{}, a new save left lying, holds less than {}; moved aside as {}", made, file, aside));
        }
        const std::optional<std::string> aside = MoveAside(store);
        for (const char* suffix : kSaveSuffixes) {
            if (IsThere(made + suffix)) fs::rename(made + suffix, file + suffix);
        }
        Log::Error(fmt::format("{} was left whole by a game that ended while putting it in place of {}, with the {}; "
                               "it is the save now{}",
                               made, store.file.filename().string(), Entries(EntriesIn(held)),
                               aside ? fmt::format(", and what stood there is moved aside as {}", *aside) : ""));
    } catch (const fs::filesystem_error& failure) {
        Log::Error(fmt::format("{} was left by a game that ended while putting it in place, and cannot be put there "
                               "({})",
                               made, failure.code().message()));
    }
}

/// Kept so that damage to the save costs nothing that was stored when it was last read whole.
void KeepLastGoodCopy(Store& store) {
    if (!store.database || !store.copyHeld || HeldIn(store.tables) < *store.copyHeld) return;
    // A state that cannot be used is kept in the save for whoever can read it, but is no copy to come back to.
    if (StateText(store.tables) && HeldIn(store.tables).held == Held::Nothing) return;
    const Standing least = *store.copyHeld;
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

/// Why the system cannot take the paths of the files that the game keeps in `folder`, or nothing when it can.
std::optional<std::string> PathTooLong(const fs::path& folder) {
    // The longest name that the game gives a file there, a copy being written or a save moved aside more than once.
    constexpr std::size_t kLongestName = 48;
    const std::size_t most =
        static_cast<std::size_t>(pathconf("/", _PC_PATH_MAX) > 0 ? pathconf("/", _PC_PATH_MAX) : 4096);
    if (folder.native().size() + 1 + kLongestName >= most)
        return fmt::format("its path is {} bytes long, and the save's files need {} bytes more in a path that the "
                           "system takes up to {} bytes long",
                           folder.native().size(), kLongestName + 1, most - 1);
    for (const fs::path& part : folder) {
        const std::size_t name = static_cast<std::size_t>(NAME_MAX);
        if (part.native().size() > name)
            return fmt::format("a folder in its path has a name of {} bytes, and the system takes names of at most {}",
                               part.native().size(), name);
    }
    return std::nullopt;
}

/// The length of the UTF-8 sequence at `at`, or 0 where the bytes there are no text.
std::size_t TextAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xc2 ? 0
                               : lead < 0xe0 ? 2
                               : lead < 0xf0 ? 3
                               : lead < 0xf5 ? 4
                                             : 0;
    if (length == 0 || at + length > bytes.size()) return 0;
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((static_cast<unsigned char>(bytes[next]) & 0xc0) != 0x80) return 0;
    }
    return length;
}

/// A folder as a sentence for the player names it: a byte that is no text as \xE9, and the middle of a path too long
/// to read as "...".
std::string Shown(const fs::path& folder) {
    const std::string& bytes = folder.native();
    constexpr std::size_t kEnds = 100;
    std::string shown;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() > 3 * kEnds && at == kEnds) {
            shown += "...";
            at = bytes.size() - kEnds;
            while (at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xc0) == 0x80) ++at;
            continue;
        }
        const std::size_t length = TextAt(bytes, at);
        shown += length ? bytes.substr(at, length) : fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes[at]));
        at += std::max<std::size_t>(length, 1);
    }
    return shown;
}

void OpenFolder(const fs::path& dataDir);

} // namespace

void Preferences::Open(const fs::path& dataDir) {
    try {
        OpenFolder(dataDir);
    } catch (const OpenError& error) {
        const std::string shown = Shown(dataDir);
        if (shown == dataDir.native()) throw;
        throw OpenError(ReplaceAll(error.what(), dataDir.native(), shown));
    }
}

namespace {

using OpenError = Preferences::OpenError;

/// Opens the save for `Preferences::Open`, whose sentences name the folder as it is.
void OpenFolder(const fs::path& dataDir) {
    Preferences::Close();
    if (const std::optional<std::string> why = PathTooLong(dataDir))
        throw OpenError(fmt::format("Cannot use the data folder {}: {}.", dataDir.string(), *why));
    if (const std::optional<fs::path> target = DanglingLinkTarget(dataDir))
        throw OpenError(fmt::format("Cannot write to the data folder {}: it is a link to {}, which does not exist.",
                                    dataDir.string(), target->string()));
    // Where something else than a folder stands in the way, the lock says so; where none can be made, this does.
    if (std::error_code error; !fs::create_directories(dataDir, error) && error && !IsThere(dataDir))
        throw CannotWrite(dataDir, error.value());
    auto store = std::make_unique<Store>();
    store->file = dataDir / "preferences.db";
    store->folderLock.emplace(dataDir / "preferences.lock", dataDir, 0600);
    RequireWritable(dataDir, store->file.string());
    FinishReplacement(*store);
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
        if (const auto* said = dynamic_cast<const OpenError*>(&error)) throw *said;
        const auto* failure = dynamic_cast<const PreferenceDatabase::Error*>(&error);
        const auto* system = dynamic_cast<const fs::filesystem_error*>(&error);
        if ((failure && failure->DiskIsFull()) || (system && IsDiskFull(system->code().value())))
            throw DiskFull(dataDir);
        // A file of the save that cannot be made, as in a folder that takes no new files. SQLite's own account of
        // the system's answer may be that of a later call, so the folder is asked again.
        if (failure && failure->CannotOpen())
            if (const int why = WhyNoFileCanBeMade(dataDir)) throw CannotWrite(dataDir, why);
        throw OpenError(fmt::format("Cannot open the saved game in {}: {}.", dataDir.string(), error.what()));
    }
    NoteCompanions(*store);
    KeepLastGoodCopy(*store);
    CurrentStore() = std::move(store);
}

} // namespace

void Preferences::KeepStateUnder(std::string key, std::function<Standing(std::string_view text)> judge,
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
    CurrentStore()->copyHeld = Standing{};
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
