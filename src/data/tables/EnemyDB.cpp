#include "data/tables/EnemyDB.h"

#include "data/tables/Table.h"

using Enums::EnemyType;

namespace {

enum Column { kType, kDamage, kHealth, kPace, kPrefix, kColour };

// A level raises them by 0.7 of themselves for each level before it in the dark campaign, which has room for 600,
// then by its percentage and a fifth more on a board of diagonals: at these bounds and the levels' that stays in the
// range of an int.
constexpr int kMostDamage = 50'000;
constexpr int kMostHealth = 100'000;
/// Turns between attacks.
constexpr int kMostPace = 99;

std::vector<EnemyData> enemies;

EnemyData ParseEnemy(const TableRow& row) {
    const EnemyType type = row.Enum(kType, EnemyType{0}, EnemyType{ToInt(EnemyType::None) - 1});
    if (EnemyDB::GetEnemyData(type)) throw TableRow::CellError(kType, "another row has this enemy");
    // An enemy is fought for at least one blow, and counts down at least one turn between attacks.
    return {.Type = type,
            .TileType = row.Enum(kColour, Enums::TileType::Red, Enums::TileType::Green),
            .Prefix = std::string(row.Text(kPrefix)),
            .Damage = row.Int(kDamage, 0, kMostDamage),
            .HealthCap = row.Int(kHealth, 1, kMostHealth),
            .AttackPace = row.Int(kPace, 1, kMostPace)};
}

/// The pictures that play makes of the enemy's prefix, in the dark campaign's look as well where it has one.
void NotePictures(const Table& table, const TableRow& row, const EnemyData& enemy) {
    table.NotePicture(row, kPrefix, enemy.BubbleSprite());
    for (const bool isDark : {false, true}) {
        if (isDark && !enemy.HasDarkTwin()) continue;
        table.NoteFrames(row, kPrefix, enemy.IdleFrames(isDark));
        table.NotePicture(row, kPrefix, enemy.HitSprite(isDark));
    }
}

} // namespace

void EnemyDB::Init() {
    enemies.clear();
    const Table table("Data/EnemyDB", 2);
    if (table.IsMissing()) return Log::Error("ENEMYDB IS NULL!");
    for (const TableRow& row : table.Rows()) {
        auto enemy = table.Read(row, row.TextOrEmpty(kPrefix), kPrefix, ParseEnemy);
        if (!enemy) continue;
        NotePictures(table, row, *enemy);
        enemies.push_back(std::move(*enemy));
    }
    // The levels, the arena, the stalls and the bosses of each chapter name them all.
    for (int type = 0; type < ToInt(EnemyType::None); ++type)
        if (!GetEnemyData(EnemyType{type}))
            return table.Refuse(table.EndLine(),
                                fmt::format("there is no row for the enemy {}", ToString(EnemyType{type})));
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
