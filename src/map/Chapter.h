#pragma once

#include "data/records/LevelNodeData.h"

/// How the player stands with one chapter of the current campaign.
struct Chapter {
    static Chapter Of(Enums::StageType stage, int index);

    bool HasEnoughStars() const { return starsOwned >= starsNeeded; }
    bool IsReadyToUnlock() const { return !unlocked && HasEnoughStars() && previousBossBeaten; }

    Enums::StageType stage = Enums::StageType::Forest;
    int index = 0;
    bool unlocked = false;
    std::vector<LevelNodePtr> levels;
    /// Won in these levels.
    int stars = 0;

    // What it takes to unlock.
    int starsOwned = 0;
    int starsNeeded = 0;
    bool previousBossBeaten = false;
};
