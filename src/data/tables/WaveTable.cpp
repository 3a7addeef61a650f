/*
 * Builds groups of levels from the rows of a wave table in a single pass from top to bottom. The
 * number column drives it: AddRow compares each row's number with the current one and either
 * appends a wave to the open level or starts a new level, and with a lower number a new group. The
 * running counts of levels and bosses give each level its index and each boss its type, so the
 * order of the rows matters. A group is checked when the next one starts, and the last when the
 * rows run out.
 */
#include "data/tables/WaveTable.h"

#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/Table.h"

using Enums::EnemyType;

namespace {

// Counted from 0, so a row needs at least eighteen cells.
constexpr int kNumberColumn = 17;
/// Far more than a battle can field: a bigger count is a slip of the pen.
constexpr int kMostOfOneEnemy = 99;

/// One pass over a table.
class Loader {
public:
    Loader(const WaveTable& format, const Table& table) : format(format), table(table) {}

    std::vector<LevelList> Load() {
        for (const TableRow& row : table.Rows()) AddRow(row);
        // Without one readable level, a default one stands in, so the last group is not left
        // empty.
        if (levelCount == 0) groups.back().push_back(std::make_shared<LevelData>());
        CheckGroup(table.EndLine());
        if (std::ssize(groups) < format.groups)
            table.Refuse(table.EndLine(),
                         fmt::format("the table ends before {}", format.groupName(static_cast<int>(groups.size()))));
        return std::move(groups);
    }

private:
    /// The last group, which ends before `endLine`.
    void CheckGroup(int endLine) const {
        const LevelList& levels = groups.back();
        const auto bosses = std::ranges::count_if(levels, [](const LevelPtr& level) { return level->IsBoss(); });
        const std::string name = format.groupName(static_cast<int>(groups.size()) - 1);
        // One fault per group: the bosses are counted against the format only if the last level is
        // a boss.
        if (levels.empty() || !levels.back()->IsBoss())
            table.Refuse(endLine, fmt::format("{} ends on a {} that is no boss", name, format.levelName));
        else if (bosses != format.bossesPerGroup)
            table.Refuse(endLine, fmt::format("{} has {} boss {}s, not {}", name, bosses, format.levelName,
                                              format.bossesPerGroup));
    }

    void CheckWave(const TableRow& row, const LevelData::Wave& wave) const {
        if (wave.empty()) table.Refuse(row.Line(), "the wave has no enemy");
        if (std::ssize(wave) > Tuning::MaxEnemies)
            table.Refuse(row.Line(), fmt::format("the wave has {} enemies, and a battle fields {}", wave.size(),
                                                 Tuning::MaxEnemies));
    }

    void AddRow(const TableRow& row) {
        if (ended) return;
        // A blank first cell drops the whole row, whatever its other cells hold, so a wave without
        // the first enemy needs a 0 there.
        if (row.Text(0).empty()) return Core::LogWarning("LEVELDATA ERROR");
        const std::optional<int> rowNumber = table.Read(row, [&](const TableRow& cells) {
            return cells.Text(kNumberColumn).empty() ? number : cells.Int(kNumberColumn, 1, WaveTable::kMostNumber);
        });
        if (!rowNumber) return;
        // Numbers 1, blank, 2, 2, 1 make level 1 with two waves, level 2 with two waves, and then
        // the first level of the next group.
        if (*rowNumber != number)
            StartLevel(row, *rowNumber);
        else if (level)
            AddWave(row);
    }

    void StartLevel(const TableRow& row, int newNumber) {
        if (newNumber < number && std::ssize(groups) == format.groups) {
            ended = true;
            return table.Refuse(row.Line(), fmt::format("cell {}: {} would start one more after {}, the last",
                                                        kNumberColumn, newNumber, format.groupName(format.groups - 1)));
        }
        if (newNumber < number) {
            CheckGroup(row.Line());
            groups.emplace_back();
        }
        // Set before parsing, so that if this row is bad, the level's further rows still match the
        // number and are dropped instead of starting levels of their own.
        number = newNumber;
        // Number 5 of the first group gives "Level_00_05" and the suffix: groups count from 0
        // here.
        const std::string key = fmt::format("Level_{:02}_{:02}{}", groups.size() - 1, number, format.keySuffix);
        auto parsed = table.Read(row, key, kNumberColumn, [&](const TableRow& cells) { return ParseLevel(cells); });
        level = parsed ? std::make_shared<LevelData>(std::move(*parsed)) : nullptr;
        if (!level) return;
        // Counted only once the level is sound, so a skipped level leaves no gap in the indices or
        // the boss types. ParseLevel may run twice, for the remote row and then the file's, so it
        // must not count by itself.
        ++levelCount;
        if (level->IsBoss()) ++bossCount;
        groups.back().push_back(level);
    }

    void AddWave(const TableRow& row) {
        // Read without a key, so remote settings can replace only a level's first row.
        if (auto wave = table.Read(row, [&](const TableRow& cells) { return ParseWave(cells); })) {
            CheckWave(row, *wave);
            level->Waves.push_back(std::move(*wave));
        }
    }

    LevelData ParseLevel(const TableRow& row) const {
        LevelData parsed = format.parseLevel(row);
        parsed.GlobalIndex = levelCount;
        if (row.OneOf(format.bossColumn, {"", "boss"}) == "boss") {
            // With firstBoss 100 and lastBoss 102, the fourth boss would be 103, so its level is
            // refused.
            if (format.firstBoss + bossCount > format.lastBoss)
                throw TableRow::CellError(format.bossColumn, fmt::format("the bosses run out at boss {} {}",
                                                                         format.levelName, bossCount + 1));
            parsed.BossType = EnemyType{format.firstBoss + bossCount};
        }
        parsed.Waves.push_back(ParseWave(row));
        CheckWave(row, parsed.Waves.back());
        return parsed;
    }

    LevelData::Wave ParseWave(const TableRow& row) const {
        // With firstEnemy 1 and enemiesPerGroup 10, the third group starts at 21, and a 3 in
        // column 2 adds three enemies of type 23.
        const int firstType = format.firstEnemy + format.enemiesPerGroup * static_cast<int>(groups.size() - 1);
        LevelData::Wave wave;
        for (int column = 0; column < WaveTable::kEnemyColumns; ++column) {
            if (row.Text(column).empty()) continue;
            // A negative count is accepted and fields nobody; only the upper bound refuses.
            const int count = row.Int(column, std::numeric_limits<int>::min(), kMostOfOneEnemy);
            wave.insert(wave.end(), std::max(count, 0), EnemyType{firstType + column});
        }
        return wave;
    }

    const WaveTable& format;
    const Table& table;
    std::vector<LevelList> groups{1};
    LevelPtr level;     ///< Empty after a bad first row, whose further waves are dropped with it.
    bool ended = false; ///< After a group too many.
    // Below any number a row may give, so the first level does not open a second group.
    int number = 0;
    int levelCount = 0;
    int bossCount = 0;
};

} // namespace

std::vector<LevelList> WaveTable::Load(const Table& table) const {
    return table.IsMissing() ? std::vector<LevelList>(1) : Loader(*this, table).Load();
}
