#include "data/tables/ArenaDB.h"

#include "data/Core.h"
#include "data/tables/Table.h"
#include "data/tables/WaveTable.h"
#include "profile/UserProfile.h"

namespace {

enum Column { kKeys = 18, kGrid, kDrop, kDropAmount, kBoss, kAttack, kHealth };

std::vector<LevelList> arenas(1);

LevelData ParseFloor(const TableRow& row) {
    return {.GridType = row.Int(kGrid),
            .EnergyCost = row.Int(kKeys),
            .ArenaDrop = row.Enum<Enums::ItemType>(kDrop),
            .AttackBoost = row.Int(kAttack) / 100.0f,
            .HealthBoost = row.Int(kHealth) / 100.0f,
            .DropAmount = row.Int(kDropAmount)};
}

template <class T>
const T& AtOrLast(const std::vector<T>& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

} // namespace

void ArenaDB::Init() {
    const Table table("Data/ArenaDB", WaveTable::kHeaderLines);
    if (table.IsMissing()) Core::LogError("ARENADB IS NULL!");
    const WaveTable format{.parseLevel = ParseFloor,
                           .bossColumn = kBoss,
                           .firstBoss = Enums::ArenaBossIndexStart,
                           .firstEnemy = Enums::ArenaEnemyIndexStart,
                           .enemiesPerGroup = 0};
    arenas = format.Load(table);
    CurrentFloorData = nullptr;
}

const std::vector<LevelList>& ArenaDB::GetAllArenas() {
    return arenas;
}

const LevelList& ArenaDB::GetCurrentArena() {
    return AtOrLast(arenas, UserProfile::ArenaProgress());
}

LevelPtr ArenaDB::GetCurrentArenaLevel() {
    const LevelList& floors = GetCurrentArena();
    return floors.empty() ? nullptr : AtOrLast(floors, UserProfile::ArenaLevelProgress());
}
