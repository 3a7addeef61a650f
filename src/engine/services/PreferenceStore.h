#pragma once

#include "engine/services/PreferenceDatabase.h"
#include "engine/services/Preferences.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

/// The open save behind `Preferences`, shared by the key-value calls, the folder's checks and the mend of a damaged
/// save.
namespace engine::saving {

namespace fs = std::filesystem;
using Value = PreferenceDatabase::Value;
using Held = Preferences::Held;
using Standing = Preferences::Standing;

constexpr std::string_view kMainTable = "preferences";
/// As SQLite makes a database, when the lock makes the save first.
constexpr mode_t kSaveMode = 0644;
/// The save, the log of its latest writes and that log's index: one set, that is only ever moved together.
constexpr const char* kSaveSuffixes[] = {"", "-wal", "-shm"};

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const fs::path& file);

/// Keeps other copies of the game away from a file, which it makes if need be. The system lets go of it however the
/// process ends.
class FileLock {
public:
    FileLock(const fs::path& file, const fs::path& folder, mode_t mode);
    FileLock(FileLock&& other) noexcept;
    ~FileLock();

    /// False once the file has been removed, or another put at its name.
    bool IsAt(const fs::path& file) const;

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
    /// Set by `KeepCopyOnceStored`: the next commit that stores is followed by a new last good copy.
    bool copyDue = false;
    /// As much of the player's state as the last good copy held when the save was opened: the copy is replaced only by
    /// as much. None when the read found damage: the copy then stays as it is until a save is read whole.
    std::optional<Standing> copyHeld;
};

/// Where the game keeps the player's state, and how it tells how much of it a text holds.
struct PlayerState {
    std::string key;
    std::function<Standing(std::string_view)> judge;
    /// Whether the value stored under a key, the state's or one stored with it, lacks a part of the copy's.
    std::function<bool(std::string_view, std::string_view, std::string_view)> lacks;
    /// The other keys of the preferences that play stores in the same commit as the state.
    std::function<bool(std::string_view)> together;
};

PlayerState& TheState();
std::unique_ptr<Store>& CurrentStore();

bool IsThere(const fs::path& file);
void NoteCompanions(Store& store);
/// `key` + "_damaged", or the first numbered key beside it, that holds nothing yet or `value` already.
std::string DamagedKeyFor(const PreferenceDatabase::Table& table, std::string_view key, const Value& value);

} // namespace engine::saving
