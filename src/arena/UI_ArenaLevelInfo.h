#pragma once

#include "app/popups/PoolingHelper.h"
#include "data/records/LevelData.h"
#include "map/EnemyRow.h"

/// The details of the arena floor that is next: its enemies or its boss, and its prize.
class UI_ArenaLevelInfo : public PoolingHelper {
public:
    /// By species, whatever the grade.
    static EnemyCounts CountEnemies(const LevelData& floor);

    void UpdateLevelInfoVisuals();

private:
    Ref<EnemyRow> enemies = Child<EnemyRow>("enemies");
    Ref<Sprite> dropIcon = Child<Sprite>("dropIcon");
};
