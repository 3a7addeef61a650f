#include "engine/services/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Text.h"
#include "engine/services/PreferenceDatabase.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/SaveMend.h"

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

using namespace saving;

namespace {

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

} // namespace

namespace saving {

std::optional<FileId> IdOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

FileLock::FileLock(const fs::path& file, const fs::path& folder, mode_t mode) {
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

FileLock::FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

bool FileLock::IsAt(const fs::path& file) const {
    struct stat held {};
    return fstat(descriptor, &held) == 0 && IdOf(file) == FileId{held.st_dev, held.st_ino};
}

PlayerState& TheState() {
    static PlayerState state;
    return state;
}

std::unique_ptr<Store>& CurrentStore() {
    static auto store = std::make_unique<Store>();
    return store;
}

bool IsThere(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

void NoteCompanions(Store& store) {
    store.companions.clear();
    for (const char* suffix : {"-wal", "-shm"}) {
        if (const std::optional<FileId> id = IdOf(store.file.string() + suffix)) store.companions.push_back(*id);
    }
}

std::string DamagedKeyFor(const PreferenceDatabase::Table& table, std::string_view key, const Value& value) {
    std::string damagedKey = fmt::format("{}_damaged", key);
    for (int number = 2;; ++number) {
        const auto held = table.values.find(damagedKey);
        if (held == table.values.end() || held->second == value) return damagedKey;
        damagedKey = fmt::format("{}_damaged_{}", key, number);
    }
}

} // namespace saving

namespace {

/// The player's side tables, by the start of their names.
constexpr std::string_view kPlayersTables = "player_";

std::function<void()>& FailureNotice() {
    static std::function<void()> notice;
    return notice;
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
        SaveMend::ReplaceWhilePlaying(store, error);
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
    SaveMend::FinishReplacement(*store);
    std::vector<fs::path> absent;
    for (const char* suffix : kSaveSuffixes) {
        if (!IsThere(store->file.string() + suffix)) absent.push_back(store->file.string() + suffix);
    }
    const bool existed = IsThere(store->file);
    store->saveLock.emplace(store->file, dataDir, kSaveMode);
    try {
        SaveMend::ReadOrReplaceDatabase(*store, existed);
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
    SaveMend::KeepLastGoodCopy(*store);
    CurrentStore() = std::move(store);
}

} // namespace

void Preferences::KeepStateUnder(std::string key, std::function<Standing(std::string_view text)> judge,
                                 std::function<bool(std::string_view text, std::string_view whole)> lacks,
                                 std::function<bool(std::string_view key)> together) {
    TheState() = {std::move(key), std::move(judge), std::move(lacks), std::move(together)};
}

bool Preferences::Standing::AsFarAs(const Standing& other) const {
    if (held != other.held) return held > other.held;
    if (held != Held::Progress) return true;
    return reached >= other.reached && std::ranges::all_of(other.kept, [this](const auto& count) {
               const auto mine = kept.find(count.first);
               return (mine != kept.end() ? mine->second : 0) >= count.second;
           });
}

void Preferences::OpenInMemory() {
    Close();
}

void Preferences::Close() {
    if (Commit())
        SaveMend::KeepLastGoodCopy(*CurrentStore());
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
    for (auto& [name, table] : CurrentStore()->tables) {
        if (name != kMainTable && !name.starts_with(kPlayersTables)) continue;
        for (const auto& [key, value] : table.values) table.changed.insert(key);
        table.values.clear();
    }
}

void Preferences::TakeAsChosen() {
    CurrentStore()->copyHeld = Standing{};
}

std::string Preferences::KeepDamaged(std::string_view key, std::string text) {
    const std::string damagedKey = DamagedKeyFor(TableNamed(kMainTable), key, text);
    SetString(damagedKey, std::move(text));
    return damagedKey;
}

Preferences::SideTable::SideTable(std::string_view name, Owner owner)
    : table(fmt::format("{}{}", owner == Owner::Player ? kPlayersTables : "side_", name)) {}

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
