// What a battle earns, and the way out of it.

#include "app/StateManager.h"
#include "app/splash/GorvenneIntro.h"
#include "arena/UI_ArenaResultsPopup.h"
#include "battle/board/GameManager.h"
#include "battle/fight/CinematicManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/LevelDots.h"
#include "battle/fight/LevelManager.h"
#include "battle/fight/rules/LevelRules.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/StoreDB.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"
#include "sdk/core/OsvarinSDKManager.h"

namespace {

constexpr int kLastChapter = 4;
constexpr int kEnemyTypesPerStage = 15;

/// The stall that a first win of the chosen level frees, if any.
const StoreDB::StoreDataRaw* StallBehindLevel() {
    // UnlockAt counts levels from one and the index from zero: index 9 frees the stall whose
    // UnlockAt is 10.
    for (const StoreDB::StoreDataRaw& stall : StoreDB::GetAllStoreDataRaw())
        if (stall.Stage == LevelManager::CurrentStage && stall.UnlockAt == LevelManager::CurrentLevelIndex + 1)
            return &stall;
    return nullptr;
}

} // namespace

void LevelManager::OnEnemyKilled(Ref<Enemy> enemy) {
    if (StateManager::IsArenaBattle()) return;
    // A boss is booked under the family of the chosen chapter, and for a fixed amount. Any other
    // enemy adds one to the type that EnemyDB names as its original.
    if (enemy->IsBoss())
        DefeatedEnemies[GetBossType(false)] += Tuning::BossIngredientAmount;
    else
        ++DefeatedEnemies[EnemyDB::GetEnemyTypeOriginal(enemy->EnemyType)];
}

void LevelManager::OnMoveFinish() {
    ++BattleStatsProfile::Turns;
}

void LevelManager::OnSublevelBeat() {
    if (StateManager::IsArenaBattle()) {
        // An arena win ends here: it earns no stars, unlocks nothing on the map and leaves the
        // level record alone.
        ArenaSuccess = true;
        return;
    }
    // Must come before BeatLevel, because it does nothing for a level that the profile already
    // counts as won.
    CheckForUnlocks();
    // The winning move never finishes, so it is counted here.
    Stars = LevelRules::StarsFor(++BattleStatsProfile::Turns, LevelNewData);
    UserProfile::BeatLevel(Stars);
}

void LevelManager::CheckForUnlocks() {
    // The boss of the last chapter in the last stage has no stage behind it to unlock.
    const bool isFinale = IsBossLevel && Chapter == kLastChapter && CurrentStage == Enums::StageType::Desert;
    if (isFinale || UserProfile::IsCurrentLevelUnlocked()) return;

    const bool light = !StateManager::DarkMode;
    // A level that frees a stall does nothing more, even if it is the last of its stage. In dark
    // mode the stall is passed over and the stage check below still runs.
    if (const auto* stall = StallBehindLevel(); stall && light) {
        UserProfile::UnlockStore(stall->Type);
        return;
    }

    const int stage = ToInt(CurrentStage);
    // The bound is tested first, so that at() is not reached with a stage beyond it. The index
    // counts from zero: a stage of 20 levels is finished at index 19.
    if (stage >= Tuning::MaxStages || CurrentLevelIndex + 1 != LevelDB::GetAllLevels().at(stage)) return;
    UserProfile::UnlockNextStage(stage);
    // The stall of the next stage's first enemy type: finishing stage 0 gives type 15, finishing
    // stage 1 gives 30.
    if (light) UserProfile::UnlockStore(Enums::EnemyType{(stage + 1) * kEnemyTypesPerStage});
}

void LevelManager::SendFailureDots() {
    LevelDots::LevelFailed();
}

void LevelManager::LoadResultsPopup() {
    OsvarinSDKManager::Instance()->showSpotByFinish();
    if (Stars > 0) LevelDots::LevelWon();
    const Ref<Node> nest = GameManager::Instance->PopupNest;
    // What the battle pays is stored before the popup that shows it is built; without the popup, the way out is
    // the one that it leads to.
    const bool arena = StateManager::IsArenaBattle();
    arena ? UI_ArenaResultsPopup::GrantRewards() : UI_ResultsPopup::GrantRewards();
    const Ref<Node> results =
        arena ? LoadPopup<Enums::Popups::ArenaResultsPopup>(nest) : LoadPopup<Enums::Popups::ResultsPopup>(nest);
    // With no popup there is no screen to hide, so an empty reference is passed on.
    if (!results) Run(LeaveThroughLogo({}));
}

void LevelManager::LoadLobbyScene(NodeArg screen) {
    Run(LeaveThroughLogo(screen));
}

Sequence LevelManager::LeaveThroughLogo(Ref<Node> screen) {
    // Leaves time for the blackout to begin. If its tween had not started yet, the wait below
    // would be over at once.
    co_await Seconds(0.25f);
    co_await While([] { return Tweens::IsTweening(CinematicManager::Instance->MainBlackout); });

    // Hidden only now, under the finished blackout, so that the player does not see it vanish.
    if (screen) screen->SetActive(false);
    GorvenneIntro::ReloadLobby(GameManager::Instance->TopNest);
}
