#include "data/tables/ArenaDB.h"

#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/Table.h"
#include "data/tables/WaveTable.h"
#include "profile/UserProfile.h"

using Enums::ItemType;

namespace {

enum Column { kKeys = 18, kGrid, kDrop, kDropAmount, kBoss, kAttack, kHealth };

std::vector<LevelList> arenas(1);

/// Of gold, gems or tokens from one floor: a hundred times the richest floor's.
constexpr int kMostPrize = 150'000;
/// Of the enemies' attack and health. The arena does not raise its enemies by level, which leaves more room than
/// in the campaigns.
constexpr int kMostPercent = 100'000;

/// The prizes that a floor gives by their kind alone: the arena draws the token or spice.
bool IsFloorPrize(ItemType type) {
    using enum ItemType;
    return std::ranges::count(std::array{ArenaChest, Token, Spice, Gold, DarkGold, Gems, XP, Energy, Key}, type) > 0;
}

LevelData ParseFloor(const TableRow& row) {
    const ItemType prize = row.Enum<ItemType>(kDrop);
    if (!IsFloorPrize(prize))
        throw TableRow::CellError(kDrop, fmt::format("'{}' is not a prize that a floor can give", row.Text(kDrop)));
    // A floor that costs more keys than a player can hold could never be played.
    return {.GridType = row.Int(kGrid, 0, WaveTable::kMostGridType),
            .EnergyCost = row.Int(kKeys, 0, Tuning::ArenaKeysCap),
            .ArenaDrop = prize,
            .AttackBoost = row.Int(kAttack, 0, kMostPercent) / 100.0f,
            .HealthBoost = row.Int(kHealth, 1, kMostPercent) / 100.0f,
            .DropAmount = row.Int(kDropAmount, 1, kMostPrize)};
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
                           .lastBoss = ToInt(Enums::EnemyType::None) - 1,
                           .firstEnemy = Enums::ArenaEnemyIndexStart,
                           .enemiesPerGroup = 0,
                           .groups = 0,
                           .bossesPerGroup = 1,
                           .groupName = [](int arena) { return fmt::format("arena {}", arena + 1); },
                           .levelName = "floor"};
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
