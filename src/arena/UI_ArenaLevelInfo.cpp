/*
 * Shows the next arena floor's prize, with either its boss or its enemies counted by family.
 */
#include "arena/UI_ArenaLevelInfo.h"

#include "arena/UI_ArenaItem.h"
#include "battle/fight/LevelManager.h"
#include "data/tables/ArenaDB.h"

REGISTER_COMPONENT(UI_ArenaLevelInfo);

EnemyCounts UI_ArenaLevelInfo::CountEnemies(const LevelData& floor) {
    EnemyCounts counts;
    // Grades come in threes from ArenaEnemyIndexStart: an enemy at offset 4 loses 4 % 3 = 1 and is
    // counted at offset 3, together with offsets 3 and 5.
    for (const LevelData::Wave& wave : floor.Waves)
        for (const Enums::EnemyType enemy : wave)
            ++counts[Enums::EnemyType{ToInt(enemy) - (ToInt(enemy) - Enums::ArenaEnemyIndexStart) % 3}];
    return counts;
}

void UI_ArenaLevelInfo::UpdateLevelInfoVisuals() {
    const LevelData& floor = *ArenaDB::GetCurrentArenaLevel();
    if (floor.IsBoss())
        enemies->ShowBoss(LevelManager::GetBoss(true));
    else
        enemies->ShowFamilies(CountEnemies(floor));
    dropIcon->ShowAtNativeSize(UI_ArenaItem::GetDropName(floor));
    dropIcon->SetScale(dropIcon->Parent()->Width() / dropIcon->Width());
}
