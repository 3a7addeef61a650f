#pragma once

#include "data/records/LevelData.h"

/// The arenas and their floors.
class ArenaDB {
public:
    /// The floor that the player is on, null past the last one. The profile keeps it up to date.
    static inline LevelPtr CurrentFloorData;

    static void Init();

    static const std::vector<LevelList>& GetAllArenas();
    /// The floors of the player's arena. The last arena repeats for ever.
    static const LevelList& GetCurrentArena();
    /// The floor that the player has reached; null when the table is empty.
    static LevelPtr GetCurrentArenaLevel();
};
