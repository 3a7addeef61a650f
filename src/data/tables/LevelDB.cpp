/*
 * Loads the levels of both campaigns into one list of stages each, and answers questions about
 * them, from a single wave to the nodes that offer a drop. Lookups without a campaign go through
 * GetAllStages, so the same call can answer differently once StateManager::DarkMode changes. The
 * lists hold what the levels are; what the player has done is read from UserProfile during a
 * query, and MakeNode joins the two. Init has to run before StoreDB::Init, which takes the stall
 * unlocks from here.
 */
#include "data/tables/LevelDB.h"

#include "app/StateManager.h"
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/Table.h"
#include "data/tables/WaveTable.h"
#include "profile/UserProfile.h"

using Enums::EnemyType;
using Enums::StageType;

namespace {

// The names count up from 18, so kHealth is 26; a name inserted in the middle shifts those after
// it.
enum Column { kEnergy = 18, kGrid, kTwoStars, kThreeStars, kDrop, kBoss, kChest, kAttack, kHealth };

using StageProgress = UserProfile::LevelRecords;

/// Far more than a level should cost; the dark campaign's cost twice as much.
constexpr int kMostEnergy = 99;
/// A level's star turns, as counted on the results screen.
constexpr int kMostTurns = 999;
/// Bronze, silver and gold, from 1; 0 leaves the chest to the draw.
constexpr int kMostForcedChest = 3;
/// Of the enemies' attack and health, which EnemyDB's bounds allow for.
constexpr int kMostPercent = 4000;

// Indexed by the number of the StageType, so the order of the stages matters.
std::vector<LevelList> lightStages;
std::vector<LevelList> darkStages;

// The boosts are percentages in the table and factors in the record: 150 becomes 1.5.
LevelData ParseLightLevel(const TableRow& row) {
    // Enemies of no health would fall before they were fought.
    return {.GridType = row.Int(kGrid, 0, WaveTable::kMostGridType),
            .EnergyCost = row.Int(kEnergy, 0, kMostEnergy),
            .ForceChest = row.Int(kChest, 0, kMostForcedChest),
            .Drop = row.Enum<Enums::LevelDrop>(kDrop),
            .StarRequirements = {row.Int(kTwoStars, 0, kMostTurns), row.Int(kThreeStars, 0, kMostTurns)},
            .AttackBoost = row.Int(kAttack, 0, kMostPercent) / 100.0f,
            .HealthBoost = row.Int(kHealth, 1, kMostPercent) / 100.0f};
}

LevelData ParseDarkLevel(const TableRow& row) {
    LevelData level = ParseLightLevel(row);
    // The bound on energy applies before this product, which is taken in 64 bits so that a large
    // multiplier saturates instead of overflowing an int.
    level.EnergyCost = SaturateToInt(std::int64_t{level.EnergyCost} * Tuning::DarkModeEnergyMultiplier);
    level.IsDark = true;
    return level;
}

std::vector<LevelList> LoadCampaign(bool isDark) {
    const Table table(isDark ? "Data/LevelDB_dark" : "Data/LevelDB", WaveTable::kHeaderLines);
    if (table.IsMissing()) Core::LogError("LEVELDB IS NULL!");
    const WaveTable format{.parseLevel = isDark ? ParseDarkLevel : ParseLightLevel,
                           .bossColumn = kBoss,
                           .firstBoss = Enums::BossIndexStart,
                           .lastBoss = Enums::ArenaEnemyIndexStart - 1,
                           .firstEnemy = 0,
                           .enemiesPerGroup = WaveTable::kEnemyColumns,
                           .keySuffix = isDark ? "_dark" : "",
                           .groups = Tuning::MaxStages,
                           .bossesPerGroup = Tuning::ChaptersPerStage,
                           .groupName = [](int stage) { return "stage " + ToString(StageType{stage}); },
                           .levelName = "level"};
    return format.Load(table);
}

// Three consecutive types form a family, named by its first: 6, 7 and 8 all give 6.
EnemyType FamilyOf(EnemyType type) {
    return EnemyType{ToInt(type) / 3 * 3};
}

// A stage without saved progress gives an empty list, so callers need no separate case for it.
StageProgress ProgressIn(StageType stage, bool checkLoot) {
    return UserProfile::GetLevelProgress(stage, checkLoot).value_or(StageProgress{});
}

// The index must lie within the stage, as it is not checked here, and `progress` must be that of
// the same stage.
LevelNodePtr MakeNode(StageType stage, int index, const StageProgress& progress) {
    auto node = std::make_shared<LevelNodeData>();
    node->Stage = stage;
    node->LevelIndex = index;
    node->ChapterIndex = LevelDB::GetChapterIndex(stage, index);
    node->MyLevelData = LevelDB::GetStage(stage)[index];
    node->IsBoss = node->MyLevelData->IsBoss();
    // The chapter counter alone would open the first level of a stage that has not been reached.
    const bool reached = std::ranges::count(UserProfile::UnlockedStages(), stage) > 0;
    // Records are stored in level order without gaps. With four of them, levels 0 to 3 take their
    // stars, level 4 is next to play, and level 5 keeps the node's initial value.
    if (reached && node->ChapterIndex <= UserProfile::GetChapterProgress(stage, Enums::ModeType::Current)) {
        if (index < std::ssize(progress)) node->StarProgress = progress[index]->Stars;
        if (index == std::ssize(progress)) node->StarProgress = LevelNodeData::kNextToPlay;
    }
    // The order of the tests guards the index: a level without a record must hold 0 or less here,
    // or progress[index] would read past the end.
    node->IsDropAvailable = node->StarProgress <= 0 || progress[index]->DropAvailable;
    return node;
}

} // namespace

void LevelDB::Init() {
    lightStages = LoadCampaign(false);
    darkStages = LoadCampaign(true);
}

// Without `force`, `isDark` is ignored.
const std::vector<LevelList>& LevelDB::GetAllStages(bool force, bool isDark) {
    return (force ? isDark : StateManager::DarkMode) ? darkStages : lightStages;
}

const LevelList& LevelDB::GetStage(StageType stage) {
    static const LevelList kNone;
    const std::vector<LevelList>& stages = GetAllStages();
    // The cast turns a negative stage into a huge number, so one comparison rejects both ends.
    return static_cast<size_t>(stage) < stages.size() ? stages[ToInt(stage)] : kNone;
}

std::vector<int> LevelDB::GetAllLevels() {
    std::vector<int> counts;
    for (const LevelList& levels : GetAllStages()) counts.push_back(static_cast<int>(levels.size()));
    return counts;
}

LevelPtr LevelDB::GetSubLevel(StageType stage, int sublevel) {
    if (stage == StageType::Arena) return ArenaDB::GetCurrentArenaLevel();
    const LevelList& levels = GetStage(stage);
    // The bounds check is also what lets GetNextSubLevel return null after the last level.
    return sublevel >= 0 && sublevel < std::ssize(levels) ? levels[sublevel] : nullptr;
}

const LevelData::Wave* LevelDB::GetWave(StageType stage, int sublevel, int wave) {
    const LevelPtr level = GetSubLevel(stage, sublevel);
    // The pointer leads into the level's own waves and is good only as long as that level lives.
    return level && wave >= 0 && wave < std::ssize(level->Waves) ? &level->Waves[wave] : nullptr;
}

int LevelDB::GetLastBossIndex(StageType stage) {
    // An empty stage gives 0 rather than -1, so the result is not proof that such a level exists.
    return std::max(0, static_cast<int>(GetStage(stage).size()) - 1);
}

// Counts the bosses before the level, so a boss still belongs to the chapter it closes. With
// bosses at 4 and 9, level 4 is in chapter 0 and level 5 in chapter 1.
int LevelDB::GetChapterIndex(StageType stage, int levelIndex) {
    const LevelList& levels = GetStage(stage);
    const auto end = levels.begin() + std::clamp(levelIndex, 0, static_cast<int>(levels.size()));
    return static_cast<int>(std::count_if(levels.begin(), end, std::mem_fn(&LevelData::IsBoss)));
}

float LevelDB::GetStageCompletion(StageType stage) {
    float stars = 0;
    for (const auto& level : ProgressIn(stage, false)) stars += level->Stars;
    // Three stars a level make the whole: 15 stars over ten levels give 0.5. The check for an
    // empty stage avoids dividing by zero.
    return GetStage(stage).empty() ? 0 : stars / (GetStage(stage).size() * 3);
}

EnemyCounts LevelDB::GetEnemyList(StageType stage, int levelIndex) {
    EnemyCounts counts;
    const LevelPtr level = GetSubLevel(stage, levelIndex);
    if (!level) return counts;
    for (const LevelData::Wave& wave : level->Waves) {
        // Compares addresses, not contents, so an earlier wave with the same enemies is still
        // counted.
        if (!level->IsBoss() || &wave != &level->Waves.back())
            for (EnemyType enemy : wave) ++counts[FamilyOf(enemy)];
        else if (stage != StageType::Arena)
            counts[EnemyType{(ToInt(level->BossType) - Enums::BossIndexStart) * 3}] += Tuning::BossIngredientAmount;
    }
    return counts;
}

std::map<StageType, LevelDB::StallUnlocks> LevelDB::GetStallUnlocks() {
    std::map<StageType, StallUnlocks> unlocks;
    for (int stage = 0; stage < std::ssize(GetAllStages()); ++stage) {
        const LevelList& levels = GetAllStages()[stage];
        // Slots without a boss stay 0. In the first stage slot 0 is 1, so its first stall opens
        // with level 1.
        StallUnlocks& numbers = unlocks[StageType{stage}] = {stage == 0 ? 1 : 0};
        size_t chapter = 1;
        for (int index = 0; index < std::ssize(levels) && chapter < numbers.size(); ++index)
            if (levels[index]->IsBoss()) numbers[chapter++] = index + 1;
    }
    return unlocks;
}

LevelDB::NodesByStage LevelDB::GetNodesByDrop(Enums::LevelDrop drop) {
    NodesByStage found;
    for (int number = 0; number < std::ssize(GetAllStages()); ++number) {
        const StageType stage{number};
        const StageProgress progress = ProgressIn(stage, true);
        std::vector<LevelNodePtr>& nodes = found[stage];
        for (int index = 0; index < std::ssize(GetStage(stage)); ++index) {
            if (GetStage(stage)[index]->Drop != drop) continue;
            nodes.push_back(MakeNode(stage, index, progress));
            // A level's drop is not on offer before its first win.
            if (nodes.back()->StarProgress == LevelNodeData::kNextToPlay) nodes.back()->IsDropAvailable = false;
        }
    }
    return found;
}

LevelDB::NodesByStage LevelDB::GetNodesByBubbleIngredient(EnemyType enemyType) {
    // With five chapters a stage, type 22 is species 7, which belongs to stage 1, chapter 2.
    const int species = ToInt(enemyType) / 3;
    const StageType stage{species / Tuning::ChaptersPerStage};
    const StageProgress progress = ProgressIn(stage, true);
    const int unlockingLevel = GetStallUnlocks()[stage].at(species % Tuning::ChaptersPerStage);

    std::vector<LevelNodePtr> nodes;
    // Turns the level's number back into an index, so the search starts at the unlocking level
    // itself; the maximum covers a number of 0.
    for (int index = std::max(0, unlockingLevel - 1); index < std::ssize(GetStage(stage)); ++index) {
        const int bubbles = GetEnemyList(stage, index).Get(FamilyOf(enemyType));
        if (bubbles == 0) continue;
        const LevelNodePtr& node = nodes.emplace_back(MakeNode(stage, index, progress));
        node->BubbleCount = bubbles;
        // The finder does not lead into a dark stage that the player has yet to set foot in.
        if (StateManager::DarkMode && progress.empty()) node->StarProgress = LevelNodeData::kLocked;
    }
    return {{stage, nodes}};
}
