#pragma once

#include "data/records/LevelData.h"

class Table;
class TableRow;

/// The shape that the level and arena tables share. Each row is a wave. A new number in the number column starts a
/// level, whose own values stand in that row, and a lower number starts the next group: a stage or an arena.
struct WaveTable {
    static constexpr int kHeaderLines = 3;
    static constexpr int kEnemyColumns = 15;
    /// The boards with corners or edges taken out; 0 is the whole board.
    static constexpr int kMostGridType = 6;
    /// Of a level or floor in its group, which bounds how many the group can hold.
    static constexpr int kMostNumber = 100;

    /// The levels by group. There is always a first group.
    std::vector<LevelList> Load(const Table& table) const;

    /// Reads the cells of a level's first row that are particular to this table.
    LevelData (*parseLevel)(const TableRow& row);
    int bossColumn;
    int firstBoss; ///< The type of the table's first boss; the others follow on.
    int lastBoss;
    int firstEnemy;             ///< The type of the first enemy column.
    int enemiesPerGroup;        ///< How far the enemy columns move on with each group.
    std::string_view keySuffix; ///< Ends the keys of remote rows.

    // The shape that the map, the arena's ladder and the saves count on. A table of another shape is refused.
    int groups;         ///< How many there must be; 0 for any number.
    int bossesPerGroup; ///< The last level of a group is one of them.
    std::string (*groupName)(int group);
    std::string_view levelName; ///< "level" or "floor".
};
