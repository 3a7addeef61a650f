#pragma once

#include "data/records/LevelData.h"

/// A level as the map and the item finder list it: where it lies and how the player stands with it.
struct LevelNodeData {
    static constexpr int kNextToPlay = -1;
    static constexpr int kLocked = 0;

    bool IsUnlocked() const { return StarProgress != kLocked; }
    bool IsLocked() const { return StarProgress == kLocked; }

    Enums::StageType Stage = Enums::StageType::Forest;
    int LevelIndex = 0;
    int StarProgress = kLocked; ///< kNextToPlay, kLocked, or the best stars won.
    int ChapterIndex = 0;
    int BubbleCount = 0; ///< Bubbles that the level yields; the ingredient finder only.
    bool IsBoss = false;
    bool IsDropAvailable = false;
    LevelPtr MyLevelData;
};

using LevelNodePtr = std::shared_ptr<LevelNodeData>;
