/*
 * Builds a snapshot of one chapter from the level and store tables and the player's records.
 * Nothing updates a snapshot afterwards, so it has to be built again once progress changes.
 * Missing records count as no wins.
 */
#include "map/Chapter.h"

#include "data/tables/LevelDB.h"
#include "data/tables/StoreDB.h"
#include "profile/UserProfile.h"

Chapter Chapter::Of(Enums::StageType stage, int index) {
    const LevelList& stageLevels = LevelDB::GetStage(stage);
    const std::vector<int> starts = StoreDB::GetRestLevelRequirements(stage);
    const int first = index == 0 ? 0 : starts.at(index);
    // The last chapter runs to the end of the stage: with starts 0, 8 and 17 and 26 levels,
    // chapter 1 holds levels 8 to 16 and chapter 2 holds 17 to 25.
    const int end = index + 1 < std::ssize(starts) ? starts[index + 1] : static_cast<int>(stageLevels.size());
    const auto won = UserProfile::GetLevelProgress(stage, true).value_or(UserProfile::LevelRecords{});

    Chapter chapter;
    chapter.stage = stage;
    chapter.index = index;
    chapter.unlocked = UserProfile::GetChapterProgress(stage, Enums::ModeType::Current) >= index;
    chapter.starsOwned = UserProfile::StarCount();
    chapter.starsNeeded = StoreDB::GetStarRequirements(stage).at(index);
    chapter.previousBossBeaten = first <= std::ssize(won);

    for (int i = first; i < end; ++i) {
        LevelNodeData& level = *chapter.levels.emplace_back(std::make_shared<LevelNodeData>());
        level.Stage = stage;
        level.LevelIndex = i;
        level.ChapterIndex = index;
        level.IsBoss = stageLevels.at(i)->IsBoss();
        if (!chapter.unlocked || i > std::ssize(won)) continue;

        // The level whose index equals the win count has no record yet, so `won[i]` must not be
        // read for it.
        const bool isNext = i == std::ssize(won);
        level.StarProgress = isNext ? LevelNodeData::kNextToPlay : won[i]->Stars;
        level.IsDropAvailable = isNext || won[i]->DropAvailable;
        chapter.stars += isNext ? 0 : won[i]->Stars;
    }
    return chapter;
}
