#pragma once

#include "engine/services/PreferenceDatabase.h"

namespace engine::saving {

struct Store;

/// How a save found damaged at the start, or while playing, is mended from what can still be read in it, the log of
/// its last writes and its last good copy, and how that copy is kept.
class SaveMend {
public:
    /// A new save that a game was putting in place of a damaged one when it ended is put in place, moved aside or
    /// removed.
    static void FinishReplacement(const Store& store);
    /// Reads the save into `store`, or, where it is damaged, moves it aside once a new one holds what can be mended.
    static void ReadOrReplaceDatabase(Store& store, bool existed);
    /// Kept so that damage to the save costs nothing that was stored when it was last read whole.
    static void KeepLastGoodCopy(Store& store);
    /// A file found damaged while playing is moved aside, and everything the game holds is stored in a new one.
    static void ReplaceWhilePlaying(Store& store, const PreferenceDatabase::Error& error);
};

} // namespace engine::saving
