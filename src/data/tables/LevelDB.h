#pragma once

#include "data/records/ItemCounts.h"
#include "data/records/LevelNodeData.h"

#include <map>

/// The levels of both campaigns. A query that names no campaign answers for the one that the player is in.
class LevelDB {
public:
    using NodesByStage = std::map<Enums::StageType, std::vector<LevelNodePtr>>;
    using StallUnlocks = std::array<int, 6>;

    /// The level that the player has chosen. LevelManager's statics of these names refer to them.
    static inline Enums::StageType CurrentStage = Enums::StageType::Forest;
    static inline int CurrentLevelIndex = 0;
    static inline Enums::LevelDrop SelectedLevelDrop{};

    static void Init();

    /// With `force`, the stages of the campaign that `isDark` names.
    static const std::vector<LevelList>& GetAllStages(bool force = false, bool isDark = false);
    /// Empty for a stage that the table lacks.
    static const LevelList& GetStage(Enums::StageType stage);
    /// The number of levels in each stage.
    static std::vector<int> GetAllLevels();
    /// Null when there is no such level. Stage Arena gives the current floor, whatever the index.
    static LevelPtr GetSubLevel(Enums::StageType stage, int sublevel);
    static LevelPtr GetCurrentSubLevel() { return GetSubLevel(CurrentStage, CurrentLevelIndex); }
    static LevelPtr GetNextSubLevel() { return GetSubLevel(CurrentStage, CurrentLevelIndex + 1); }
    /// Null when there is no such wave.
    static const LevelData::Wave* GetWave(Enums::StageType stage, int sublevel, int wave);
    static int GetLastBossIndex(Enums::StageType stage);
    /// The chapter, from 0, that a level of the stage lies in.
    static int GetChapterIndex(Enums::StageType stage, int levelIndex);
    /// The share of the stage's stars that the player has won.
    static float GetStageCompletion(Enums::StageType stage);

    /// The bubbles that a level yields, by family. A boss replaces the last wave and counts several times.
    static EnemyCounts GetEnemyList(Enums::StageType stage, int levelIndex);
    /// By stage and chapter, the number of the level whose win unlocks the chapter's stall.
    static std::map<Enums::StageType, StallUnlocks> GetStallUnlocks();
    /// The levels that drop an item; every stage has an entry.
    static NodesByStage GetNodesByDrop(Enums::LevelDrop drop);
    /// The levels that yield a stall's bubbles; they all lie in one stage.
    static NodesByStage GetNodesByBubbleIngredient(Enums::EnemyType enemyType);
};
