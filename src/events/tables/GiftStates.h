#pragma once

#include "events/tables/GiftTable.h"

/// How far the player is with a gift. They are stored as these numbers.
namespace GiftState {
inline constexpr int kLocked = 0;
inline constexpr int kClaimable = 1;
/// Claimed or bought.
inline constexpr int kDone = 2;
} // namespace GiftState

/// A state for each entry of a table, kept beside the profile as {"1":"2","2":"0"}. Nothing is cached.
class GiftStates {
public:
    constexpr GiftStates(std::string_view key, const GiftTable& table) : key(key), table(table) {}

    /// Adds a locked state for every entry that has none, and replaces a stored text that is no object.
    void Merge() const;
    /// -1 while no object is stored.
    int Get(int id) const;
    /// Does nothing for an id that is not stored. Drops the states of entries that the table no longer has.
    void Set(int id, int state) const;
    /// Claimable if any is; else locked if any is; else done.
    int RollUp() const;
    int StoredCount() const;
    /// The next `Merge` starts afresh.
    void Clear() const;

private:
    std::string_view key;
    const GiftTable& table;
};
