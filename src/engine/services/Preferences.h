#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The typed key-value store that outlives a run. A write is read back at once from memory; `Commit` stores every
/// write since the last one together or not at all. A value of another type than the one asked for reads as missing.
class Preferences {
public:
    /// The data folder cannot be used; `what()` is a sentence for the player.
    struct OpenError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Texts kept beside the preferences, committed in the same transaction. A mended save keeps what it can read of
    /// them though its preferences come back from the last good copy. Those that stand for what a platform keeps for
    /// the game are left alone by `DeleteAll`; the player's own go with the preferences.
    class SideTable {
    public:
        enum class Owner { Platform, Player };
        explicit SideTable(std::string_view name, Owner owner = Owner::Platform);

        std::optional<std::string> Get(std::string_view key) const;
        std::map<std::string, std::string> Entries() const;
        void Set(std::string_view key, std::string value) const;
        void Delete(std::string_view key) const;

    private:
        std::string table;
    };

    /// How much of the player's state a stored text holds.
    enum class Held { Nothing, NewPlayer, Progress };
    /// That, how far a state of progress has come, and counts of what it holds that play never takes back (levels
    /// won, say), by name: play never takes a state less far than it was, nor lowers any of those counts.
    struct Standing {
        Held held = Held::Nothing;
        std::int64_t reached = 0;
        std::map<std::string, std::int64_t, std::less<>> kept;
        bool operator==(const Standing&) const = default;
        /// Holds at least as much as `other`: more of the player's state, or progress that has come as far and holds
        /// at least as much of each count.
        bool AsFarAs(const Standing& other) const;
    };
    /// The player's state is the text under `key`, and `judge` tells how much of it a text holds. A save from which
    /// no state can be read, or only a new player's, where the last good copy holds progress, is damaged, and the
    /// state comes from the copy; so is one whose state of progress `lacks` a part of the copy's. The copy is replaced
    /// only from a save that was read whole and has come as far as the copy has. The keys that `together` names are
    /// stored by play in the same commit as the state, and come back with it from one point in time: a save that has
    /// lost one of them that the copy holds is damaged too. Until this is called, any save that reads counts as whole.
    static void KeepStateUnder(std::string key, std::function<Standing(std::string_view text)> judge,
                               std::function<bool(std::string_view text, std::string_view whole)> lacks = nullptr,
                               std::function<bool(std::string_view key)> together = nullptr);

    /// Creates the folder if need be and holds it and the save until `Close`. An unreadable database is moved aside
    /// once a new one holds what can still be read out of it, and what it has lost of the preferences is taken from
    /// the copy kept when it was last read whole or closed. Throws `OpenError` when another copy of the game holds the
    /// folder or it cannot be written, and then leaves the save's files as it found them.
    static void Open(const std::filesystem::path& dataDir);
    /// An empty store that is never written anywhere.
    static void OpenInMemory();
    /// Commits, releases the folder and leaves an empty in-memory store.
    static void Close();
    /// False when the writes could not be stored; they then stay pending and the next call tries again. A file found
    /// unusable while writing is moved aside, and all that the store holds goes to a new one.
    static bool Commit(bool tellIfItFails = false);
    /// `tell` runs when a commit fails after one that did not, and whenever `Commit(true)` fails.
    static void OnFailure(std::function<void()> tell);

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// The value as text, whatever its type.
    static std::optional<std::string> Describe(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    /// Starts over, with the player's side tables: the last good copy is replaced too, when the store is next closed.
    static void DeleteAll();
    /// The player's state as it is now stored is one that the player chose, as a save brought from elsewhere: the last
    /// good copy is replaced by it when the store is next closed, though it holds less.
    static void TakeAsChosen();
    /// Stores a text that could not be used under `key` + "_damaged", or a numbered key beside it that holds no other
    /// text, and returns that key.
    static std::string KeepDamaged(std::string_view key, std::string text);
};

} // namespace engine
