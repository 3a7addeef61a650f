/*
 * Records how far the player has come in the light and dark campaigns: stages opened, levels won,
 * stars, chapters and their rewards. A stage is open once it has an entry in the campaign's map,
 * and its levels are won in order, so the length of its record list is the number of levels won.
 * BeatLevel is the entry point after a fight and either improves an existing record or appends a
 * new one. Most queries go to the campaign in play, while those marked light or dark read one side
 * directly.
 */
#include "app/StateManager.h"
#include "data/Core.h"
#include "data/Tuning.h"
#include "data/records/PrizeData.h"
#include "data/tables/LevelDB.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileState.h"

#include <numeric>

using namespace profile;
using Enums::StageType;

namespace {

// No value means the stage is not open, whereas an empty list means open with nothing won yet. The
// list is a copy, but its records are shared with the profile.
std::optional<UserProfile::LevelRecords> RecordsOf(const StageProgress& levels, StageType stage) {
    const auto found = levels.find(stage);
    return found != levels.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<StageType> OpenStages(const StageProgress& levels) {
    std::vector<StageType> stages;
    for (const auto& [stage, records] : levels) stages.push_back(stage);
    return stages;
}

/// Null unless the current level has been won.
std::shared_ptr<UserProfile::LevelProgress> CurrentRecord() {
    const StageProgress& levels = CurrentCampaign().levels;
    const auto stage = levels.find(LevelDB::CurrentStage);
    const int index = LevelDB::CurrentLevelIndex;
    // With 3 records, indices 0 to 2 are won and 3 is not. The lower bound also keeps a negative
    // index from being compared or used further.
    const bool won = stage != levels.end() && index >= 0 && index < std::ssize(stage->second);
    return won ? stage->second[index] : nullptr;
}

void RecordReplay(UserProfile::LevelProgress& record, int stars) {
    if (stars > record.Stars) {
        // Only the gain is added: going from 1 star to 3 adds 2, and an equal or worse result adds
        // nothing. The signal below is raised either way.
        UserProfile::SetStarCount(Sum(UserProfile::StarCount(), stars - record.Stars));
        record.Stars = stars;
    }
    ProfileSignals::LevelRetried.Raise();
}

void RecordFirstWin(UserProfile::LevelRecords& stage, int stars) {
    // A record's place in the list is its level index, so the level just won must be the first one
    // without a record.
    stage.push_back(std::make_shared<UserProfile::LevelProgress>(UserProfile::LevelProgress{.Stars = stars}));
    UserProfile::SetStarCount(Sum(UserProfile::StarCount(), stars));
    ProfileSignals::LevelBeatFirstTime.Raise();
}

} // namespace

void UserProfile::LevelProgress::ClaimDrop() {
    Store(DropAvailable, false);
}

void UserProfile::LevelProgress::RefreshDrop() {
    Store(DropAvailable, true);
}

int UserProfile::StarCount() {
    return CurrentCampaign().starCount;
}

void UserProfile::SetStarCount(int value) {
    // The count can only rise through this setter; an equal or lower value is dropped without a
    // signal.
    if (value <= StarCount()) return;
    // Raised before the count is stored, so listeners should use the value passed to them.
    if (!StateManager::DarkMode) ProfileSignals::LightStarsRaised.Raise(value);
    Store(CurrentCampaign().starCount, value);
}

int UserProfile::GetTotalStars() {
    int total = 0;
    for (const auto& [stage, records] : CurrentCampaign().levels)
        for (const auto& record : records) total += record->Stars;
    return total;
}

// Brings the running count up to the sum of the records when it has fallen behind. A count above
// that sum is left alone.
void UserProfile::DisparityCheck() {
    if (StarCount() >= GetTotalStars()) return;
    Core::Log("STAR COUNT FIXED");
    SetStarCount(GetTotalStars());
}

void UserProfile::BeatLevel(int stars) {
    StageProgress& levels = CurrentCampaign().levels;
    // A stage that was never opened is only logged. Testing first matters, because the subscript
    // below would otherwise create the entry and so open the stage.
    if (!levels.contains(LevelDB::CurrentStage))
        Core::Log("Stage not found");
    else if (const auto record = CurrentRecord())
        RecordReplay(*record, stars);
    else
        RecordFirstWin(levels[LevelDB::CurrentStage], stars);
    Save();
}

std::optional<UserProfile::LevelRecords> UserProfile::GetLevelProgress(StageType stage, bool checkloot) {
    // The loot check runs before the records are copied out, and only when Forest is asked for
    // with checkloot set.
    if (stage == StageType::Forest && checkloot) CheckForLootRefresh();
    return RecordsOf(CurrentCampaign().levels, stage);
}

std::optional<UserProfile::LevelRecords> UserProfile::GetLevelDarkProgress(StageType stage) {
    return RecordsOf(state._levelProgress_Dark, stage);
}

std::shared_ptr<UserProfile::LevelProgress> UserProfile::GetCurrentLevelProgress() {
    const auto record = CurrentRecord();
    // For a level not yet won this is a fresh record outside the profile, so callers need no null
    // test, but changes made to it are not kept.
    return record ? record : std::make_shared<LevelProgress>();
}

std::shared_ptr<UserProfile::LevelProgress> UserProfile::GetCurrentDarkLevelProgress() {
    return GetCurrentLevelProgress();
}

// True once the current level has a record, that is, once it has been won.
bool UserProfile::IsCurrentLevelUnlocked() {
    return CurrentRecord() != nullptr;
}

float UserProfile::OverallLevelProgress() {
    // Computed only while the stored value is zero or less, then reused. The test on levels avoids
    // a division by zero when the tables are empty.
    if (state._overallProgress <= 0) {
        size_t won = 0;
        for (const auto& [stage, records] : CurrentCampaign().levels) won += records.size();
        const std::vector<int> counts = LevelDB::GetAllLevels();
        const int levels = std::accumulate(counts.begin(), counts.end(), 0);
        if (levels > 0) state._overallProgress = static_cast<float>(won) / static_cast<float>(levels);
    }
    return state._overallProgress;
}

std::vector<StageType> UserProfile::UnlockedStages() {
    return OpenStages(CurrentCampaign().levels);
}

std::vector<StageType> UserProfile::UnlockedStages_Light() {
    return OpenStages(state._levelProgress_Light);
}

std::vector<StageType> UserProfile::UnlockedStages_Dark() {
    return OpenStages(state._levelProgress_Dark);
}

void UserProfile::UnlockNextStage(int currentStageIndex) {
    // try_emplace leaves an existing entry as it is, so opening a stage twice cannot wipe its
    // records.
    const bool opened = CurrentCampaign().levels.try_emplace(static_cast<StageType>(currentStageIndex + 1)).second;
    if (!opened) return Core::LogWarning("STAGE ALREADY UNLOCKED");
    Save();
}

void UserProfile::UnlockChapterCheck(int stageIndex) {
    if (stageIndex < Tuning::MaxStages - 1 && !state._levelProgress_Light.contains(static_cast<StageType>(stageIndex)))
        UnlockNextStage(stageIndex - 1);
}

void UserProfile::UnlockChapter(StageType stage) {
    std::vector<int>& chapters = CurrentCampaign().chapters;
    // The list grows on demand, with zeros for chapters skipped over; GetChapterProgress likewise
    // reads 0 past its end.
    if (ToInt(stage) >= std::ssize(chapters)) chapters.resize(ToInt(stage) + 1);
    ++chapters[ToInt(stage)];
    Save();
}

int UserProfile::GetChapterProgress(StageType stage, Enums::ModeType mode) {
    const std::vector<int>& chapters = CampaignOf(GetIsDark(mode)).chapters;
    return ToInt(stage) < std::ssize(chapters) ? chapters[ToInt(stage)] : 0;
}

bool UserProfile::IsChapterRewardGiven(int chapterIndex) {
    // True while the chapter is absent from the list, and false once GiveChapterReward has entered
    // it.
    return std::ranges::count(CurrentCampaign().chapterRewards, chapterIndex) == 0;
}

bool UserProfile::GiveChapterReward(int chapterIndex) {
    if (!CanTake({{Enums::ItemType::Gems, Tuning::ChapterReward}})) return false;
    // Entered before SetGems because that call saves, so the reward and the note that it was given
    // are written together. A purse too full for the gems returns earlier and leaves the reward
    // open.
    CurrentCampaign().chapterRewards.push_back(chapterIndex);
    SetGems(Sum(Gems(), Tuning::ChapterReward));
    return true;
}

bool UserProfile::GetIsDark(Enums::ModeType mode) {
    return mode == Enums::ModeType::Current ? StateManager::DarkMode : mode == Enums::ModeType::Dark;
}

bool UserProfile::IsDarkModeUnlocked() {
    return IsDarkModeTutorialized() || IsDarkModeReadyToUnlock();
}

bool UserProfile::IsDarkModeReadyToUnlock() {
    return !IsDarkModeTutorialized() && XPLevel() >= Tuning::DarkModeXpLevelRequirement &&
           StarCount() >= Tuning::DarkModeStarsRequirement;
}

bool UserProfile::IsDarkModeTutorialized() {
    return (ToInt(state._tutorialMomentState) & ToInt(Enums::TutorialMoment::DarkModeIntro)) != 0;
}

void UserProfile::CheckForDarkModeUnlock() {
    if (!state._levelProgress_Dark.empty()) return;
    // Forest with no records makes the first stage open but unwon. The test above keeps progress
    // that already exists.
    Store(state._levelProgress_Dark, {{StageType::Forest, {}}});
    Core::Log("CheckForDarkModeUnlock: Dark Progress Unlocked.");
}

int UserProfile::GetDarkChapterProgressIndex() {
    if (!IsDarkModeUnlocked()) return 0;
    int bosses = 0;
    int stage = 0;
    // Counts bosses among the dark levels won, stopping at the first stage not open. If two stages
    // of 5 levels each end in a boss, 5 wins in the first and 3 in the second give 1.
    for (const LevelList& levels : LevelDB::GetAllStages(true, true)) {
        const auto records = state._levelProgress_Dark.find(static_cast<StageType>(stage++));
        if (records == state._levelProgress_Dark.end()) break;
        // The shorter length is used so that surplus records cannot index past the stage's levels.
        for (size_t i = 0; i < std::min(levels.size(), records->second.size()); ++i) bosses += levels[i]->IsBoss();
    }
    return bosses;
}
