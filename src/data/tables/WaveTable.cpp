#include "data/tables/WaveTable.h"

#include "data/Core.h"
#include "data/tables/Table.h"

using Enums::EnemyType;

namespace {

constexpr int kNumberColumn = 17;
/// Far more than a battle can field: a bigger count is a slip of the pen.
constexpr int kMostOfOneEnemy = 99;

/// One pass over a table.
class Loader {
public:
    Loader(const WaveTable& format, const Table& table) : format(format), table(table) {}

    std::vector<LevelList> Load() {
        for (const TableRow& row : table.Rows()) AddRow(row);
        if (levelCount == 0) groups.back().push_back(std::make_shared<LevelData>());
        return std::move(groups);
    }

private:
    void AddRow(const TableRow& row) {
        if (row.Text(0).empty()) return Core::LogWarning("LEVELDATA ERROR");
        const std::optional<int> rowNumber = table.Read(row, [&](const TableRow& cells) {
            return cells.Text(kNumberColumn).empty() ? number : cells.Int(kNumberColumn);
        });
        if (!rowNumber) return;
        if (*rowNumber != number)
            StartLevel(row, *rowNumber);
        else if (level)
            AddWave(row);
    }

    void StartLevel(const TableRow& row, int newNumber) {
        if (newNumber < number) groups.emplace_back();
        number = newNumber;
        const std::string key = fmt::format("Level_{:02}_{:02}{}", groups.size() - 1, number, format.keySuffix);
        auto parsed = table.Read(row, key, kNumberColumn, [&](const TableRow& cells) { return ParseLevel(cells); });
        level = parsed ? std::make_shared<LevelData>(std::move(*parsed)) : nullptr;
        if (!level) return;
        ++levelCount;
        if (level->IsBoss()) ++bossCount;
        groups.back().push_back(level);
    }

    void AddWave(const TableRow& row) {
        if (auto wave = table.Read(row, [&](const TableRow& cells) { return ParseWave(cells); }))
            level->Waves.push_back(std::move(*wave));
    }

    LevelData ParseLevel(const TableRow& row) const {
        LevelData parsed = format.parseLevel(row);
        parsed.GlobalIndex = levelCount;
        if (!row.Text(format.bossColumn).empty()) parsed.BossType = EnemyType{format.firstBoss + bossCount};
        parsed.Waves.push_back(ParseWave(row));
        return parsed;
    }

    LevelData::Wave ParseWave(const TableRow& row) const {
        const int firstType = format.firstEnemy + format.enemiesPerGroup * static_cast<int>(groups.size() - 1);
        LevelData::Wave wave;
        for (int column = 0; column < WaveTable::kEnemyColumns; ++column) {
            if (row.Text(column).empty()) continue;
            const int count = row.Int(column, std::numeric_limits<int>::min(), kMostOfOneEnemy);
            wave.insert(wave.end(), std::max(count, 0), EnemyType{firstType + column});
        }
        return wave;
    }

    const WaveTable& format;
    const Table& table;
    std::vector<LevelList> groups{1};
    LevelPtr level; ///< Empty after a bad first row, whose further waves are dropped with it.
    int number = 0;
    int levelCount = 0;
    int bossCount = 0;
};

} // namespace

std::vector<LevelList> WaveTable::Load(const Table& table) const {
    return table.IsMissing() ? std::vector<LevelList>(1) : Loader(*this, table).Load();
}
