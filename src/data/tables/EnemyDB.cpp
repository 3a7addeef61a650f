#include "data/tables/EnemyDB.h"

#include "data/tables/Table.h"

using Enums::EnemyType;

namespace {

enum Column { kType, kDamage, kHealth, kPace, kPrefix, kColour };

std::vector<EnemyData> enemies;

EnemyData ParseEnemy(const TableRow& row) {
    return {.Type = row.Enum<EnemyType>(kType),
            .TileType = row.Enum<Enums::TileType>(kColour),
            .Prefix = std::string(row.Text(kPrefix)),
            .Damage = row.Int(kDamage),
            .HealthCap = row.Int(kHealth),
            .AttackPace = row.Int(kPace)};
}

} // namespace

void EnemyDB::Init() {
    enemies.clear();
    const Table table("Data/EnemyDB", 2);
    if (table.IsMissing()) Log::Error("ENEMYDB IS NULL!");
    for (const TableRow& row : table.Rows())
        if (auto enemy = table.Read(row, row.TextOrEmpty(kPrefix), kPrefix, ParseEnemy))
            enemies.push_back(std::move(*enemy));
}

const EnemyData* EnemyDB::GetEnemyData(EnemyType type) {
    const auto found = std::ranges::find(enemies, type, &EnemyData::Type);
    return found == enemies.end() ? nullptr : &*found;
}

const std::vector<EnemyData>& EnemyDB::GetAllEnemies() {
    return enemies;
}

EnemyType EnemyDB::GetEnemyTypeOriginal(EnemyType type) {
    // The arena's species start on a multiple of three as well.
    return std::ranges::count(BossList, type) > 0 ? type : EnemyType{ToInt(type) / 3 * 3};
}

bool EnemyDB::IsIn(const TypeList& list, EnemyType type) {
    return std::ranges::count(list, GetEnemyTypeOriginal(type)) > 0;
}
