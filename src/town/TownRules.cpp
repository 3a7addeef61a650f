/*
 * Works out from stall records and the profile which stalls are shown, where a visit begins, how
 * far a sale is and which sprites a stall uses. The functions that take a single stall only read
 * it. RepairMissedUnlocks is the exception to all this reading: it compares the bosses beaten with
 * what is open, and writes stars and stages back to the profile.
 */
#include "town/TownRules.h"

#include "app/StateManager.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/LevelDB.h"
#include "engine/services/Localization.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"

using Enums::StageType;

namespace TownRules {
namespace {

// A beaten but not yet inaugurated stall is still locked, so being locked is not enough to be out
// of reach.
bool IsOutOfReach(const StorePtr& stall) {
    return stall->IsLocked() && !stall->IsReadyToUnlock();
}

/// Only the way into the last region is repaired; the others are just noted.
bool RepairNextStage(int stage) {
    const auto next = static_cast<StageType>(stage + 1);
    // A stage that is already open ends here, so running the repair again does not open it twice.
    if (std::ranges::count(UserProfile::UnlockedStages(), next) > 0) return false;

    Core::Log("HEY!!! UNLOCKING " + ToString(next));
    if (next != StageType::Desert) return false;
    UserProfile::UnlockNextStage(stage);
    return true;
}

/// False if the profile has no such stall.
bool RepairStall(Enums::EnemyType type) {
    const StorePtr stall = UserProfile::GetStoreData(type);
    if (!stall) {
        Core::LogError("STALL INVALID " + ToString(type));
        return false;
    }
    if (IsOutOfReach(stall)) {
        Core::LogWarning("SHOP NOT PROPERLY UNLOCKED: " + ToString(type));
        // The first stall of the last region still gets its inauguration.
        stall->SetStars(type == Enums::EnemyType::Stego ? 0 : 1);
    }
    return true;
}

} // namespace

std::vector<StorePtr> VisibleStalls(std::vector<StorePtr> all) {
    const auto last = std::ranges::find_if(all, IsOutOfReach);
    // Keeps the first stall out of reach as the last page. If there is none, the whole list stays.
    if (last != all.end()) all.erase(last + 1, all.end());
    return all;
}

int StartingStall(const std::vector<StorePtr>& visible) {
    const auto waiting = std::ranges::find_if(visible, &StoreData::IsReadyToUnlock);
    if (waiting != visible.end()) return static_cast<int>(waiting - visible.begin());
    // The last visible stall is normally the locked one, so size - 2 is the newest open stall.
    // With 8 visible, 6 / 5 * 5 gives stall 5; with 6 visible, 4 / 5 * 5 gives stall 0. A list of
    // one or none also gives 0, as the division rounds toward zero.
    return (static_cast<int>(visible.size()) - 2) / kStallsPerRegion * kStallsPerRegion;
}

bool RepairMissedUnlocks() {
    const std::vector<LevelList>& stages = LevelDB::GetAllStages();
    bool openedStage = false;
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        const auto progress = UserProfile::GetLevelProgress(static_cast<StageType>(stage), true);
        // Stages after the first one without progress are not looked at.
        if (!progress) break;

        int bosses = 0;
        // The shorter of the two lists sets the limit, so a profile with fewer or more levels than
        // the table stays within both.
        for (size_t level = 0; level < std::min(stages[stage].size(), progress->size()); ++level) {
            if (!stages[stage][level]->IsBoss()) continue;
            // Boss n of a stage opens the stall after its own: stage 1, boss 2 gives 1 * 5 + 2 =
            // 7, and boss 5 of stage 0 gives 5, the first stall of the next region. The count goes
            // up before the test for stars, so unbeaten bosses keep their number. Boss 5 of stage
            // 5 gives 30, which is past the table and skipped.
            const int stall = stage * kStallsPerRegion + ++bosses;
            if (stall >= std::ssize(StoreManager::StoreTypes) || (*progress)[level]->Stars <= 0) continue;

            if (bosses % kStallsPerRegion == 0) openedStage |= RepairNextStage(stage);
            // Stalls are left alone in dark mode. One that the profile lacks ends the whole
            // repair, but a region opened before that is still reported.
            if (!StateManager::DarkMode && !RepairStall(StoreManager::StoreTypes[stall])) return openedStage;
        }
    }
    return openedStage;
}

int RemainingTime(const StoreData& stall) {
    return SaturateToInt(stall.GetDuration() - stall.SecondsOpen());
}

float SaleProgress(const StoreData& stall) {
    return Clamp01(static_cast<float>(stall.SecondsOpen()) / stall.GetDuration());
}

int SpeedUpCost(const StoreData& stall) {
    // The cost follows the part of the payout still to be earned: with 100 of 400 seconds left and
    // a payout of 1000, GetSpeedUpCost is asked about 250.
    const float shareLeft = static_cast<float>(std::max(0, RemainingTime(stall))) / stall.GetDuration();
    const int cost = Tuning::GetSpeedUpCost(TruncateToInt(shareLeft * stall.GetPayout()));
    // A cost that comes out at 0 is raised to 1 gem until the stall is ready to collect.
    return cost == 0 && !stall.IsReadyToCollect() ? 1 : cost;
}

std::string BeatChapterText(int chapterIndex, bool inDarkMode) {
    // The first stall has no chapter before it, and names the Forest's last.
    const int chapter = (chapterIndex + kStallsPerRegion) % kStallsPerRegion + 1;
    // Index 7 gives region 1 and chapter 3. Index -1 is raised to 0 here, giving region 0, while
    // the line above makes it chapter 5.
    const auto region = static_cast<StageType>(std::max(0, chapterIndex) / kStallsPerRegion);
    return LanguageManager::Get(inDarkMode ? "beat_chapter_dark" : "beat_chapter",
                                {Localization::ToUpper(LanguageManager::Get(ToString(region))), chapter});
}

std::string SpriteId(const StoreData& stall) {
    // Both numbers have two digits, and the second restarts in each region: level index 14 in
    // stage 2 gives "02_04".
    return fmt::format("{:02}_{:02}", ToInt(stall.Stage()), stall.LevelIndex() % kStallsPerRegion);
}

std::string MiniSprite(const StoreData& stall) {
    return "store_" + SpriteId(stall) + "_mini";
}

std::string BubbleSprite(const StoreData& stall) {
    return EnemyDB::GetEnemyData(stall.Type)->BubbleSprite();
}

std::string HouseSprite(const StoreData& stall) {
    if (stall.IsLocked()) return "res_houses_00";
    switch (stall.Stage()) {
    case StageType::Mountains:
    case StageType::Snow: return RegionSprite(stall, "houses_02");
    case StageType::Swamp:
    case StageType::Desert: return RegionSprite(stall, "houses_00");
    // The house changes every two stars: 0 and 1 give 00, 2 and 3 give 01, 4 and up give 02.
    default: return fmt::format("res_houses_{:02}", std::min(stall.Stars() / 2, 2));
    }
}

std::string PathSprite(const StoreData& stall) {
    // Six stars share the path of five, and a negative count uses that of none.
    return RegionSprite(stall, fmt::format("path_{:02}", std::clamp(stall.Stars(), 0, 5)));
}

std::string SidePropSprite(const StoreData& stall) {
    return fmt::format("store_sideprop_{:02}_{:02}", stall.IsLocked() ? 0 : ToInt(stall.Stage()),
                       std::max(0, stall.Stars()));
}

std::string RegionSprite(const StoreData& stall, std::string_view layer) {
    return fmt::format("res_{}_{}", ToLower(ToString(stall.Stage())), layer);
}

std::string ProgressBarSprite(Enums::TileType type) {
    return "progress_bar_" + ToLower(ToString(type));
}

} // namespace TownRules
