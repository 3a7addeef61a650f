/*
 * Runs cheats from a table that pairs a key and its modifiers with a plain function. The component
 * scans the table once a frame and runs the action of each entry whose keys match. Most actions
 * change the player's profile through the small helpers above the table; others act on the running
 * battle, the preferences or the log. The battle and the board exist only at times, so the actions
 * that need them test the instance first.
 */
#include "app/DebugShortcuts.h"

#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaPopup.h"
#include "battle/board/GameManager.h"
#include "battle/fight/Enemy.h"
#include "battle/fight/LevelManager.h"
#include "battle/hud/BattleStatsProfile.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/records/StoreData.h"
#include "engine/services/Preferences.h"
#include "profile/UserProfile.h"
#include "tutorial/TutorialManager.h"

using Enums::StageType;
using Profile = UserProfile;

REGISTER_COMPONENT(DebugShortcuts);

namespace {

/// That much of each item from `first` to `last`.
struct Batch {
    int first;
    int last;
    int amount;
};

// Both ends of a batch are included, so {88, 102, 100} makes 15 calls. Batches may overlap: in the
// list of the E key, evo 8 is added once with 10 and once with 32. Each call gets false for its
// autosave argument, and a single save follows the last batch.
void Grant(void (*add)(int, int, bool), std::initializer_list<Batch> batches) {
    for (const Batch& batch : batches)
        for (int item = batch.first; item <= batch.last; ++item) add(item, batch.amount, false);
    Profile::Save();
}

// Gives the call the plain int signature that `Grant` takes, since the profile's own function
// wants the enum.
void AddEvo(int evo, int amount, bool autosave) {
    Profile::AddEvo(static_cast<Enums::Evos>(evo), amount, autosave);
}

// One upgrade for each time a hero is listed. Unlike `Grant`, it makes no save call of its own.
void AddStars(std::initializer_list<int> heroes) {
    for (const int hero : heroes) Profile::UpgradeHeroStars(hero);
}

// The count is an upper limit: `UnlockEverything` asks for 30, and a shorter list of stalls is
// simply used up.
void OpenFirstStalls(size_t count) {
    const auto stalls = Profile::GetAllStoreData();
    for (size_t i = 0; i < std::min(count, stalls.size()); ++i) stalls[i]->SetStars(1);
}

void FinishTutorial() {
    TutorialManager::SetTutorialFlow(Enums::TutorialFlow::Finished);
    TutorialManager::SetTutorialMoment(Enums::TutorialMoment::None);
}

void SaveAndReload() {
    Profile::Save();
    Scenes::Load(SceneIndex::kLobby);
}

// A stage without records counts as zero wins. Because the levels are won in order, the result
// also serves as the index of the next level: after 3 wins the next is index 3.
int LevelsWon(StageType stage) {
    const auto records = Profile::GetLevelProgress(stage, false);
    return records ? static_cast<int>(records->size()) : 0;
}

bool IsComplete(StageType stage) {
    return LevelsWon(stage) >= std::ssize(LevelDB::GetStage(stage));
}

// Works on `LevelDB::CurrentStage`, which the caller must have set. The index is worked out anew
// before each win, as `BeatLevel` is told only the stars. The loop ends early once the stage is
// complete, which relies on each win adding a record. A chance of 0.2 gives two stars to about one
// level in five and three to the rest.
void WinNextLevels(int count, float twoStarChance) {
    for (; count > 0 && !IsComplete(LevelDB::CurrentStage); --count) {
        LevelDB::CurrentLevelIndex = LevelsWon(LevelDB::CurrentStage);
        Profile::BeatLevel(Random::Value() < twoStarChance ? 2 : 3);
    }
    Profile::Save();
}

// Finishes the newest unlocked stage; if that one is already complete, it first unlocks the
// following stage and finishes that instead. Desert is the last, so it has no successor to step
// to: once it is complete the win loop ends at once, while the level, the stalls and the reload
// still follow.
void CompleteLatestStage() {
    StageType stage = Profile::UnlockedStages().back();
    Log::Info("latestStage: " + ToString(stage));
    if (IsComplete(stage) && stage == StageType::Desert) {
        Log::Info("LAST STAGE ALREADY UNLOCKED!");
    } else if (IsComplete(stage)) {
        Profile::UnlockNextStage(ToInt(stage));
        stage = static_cast<StageType>(ToInt(stage) + 1);
        Log::Info("UNLOCKED " + ToString(stage));
    }
    Log::Info(fmt::format("count {} currentProgress {}", LevelDB::GetStage(stage).size(), LevelsWon(stage)));

    // Must come before the wins, which read the stage from here. It stays set afterwards.
    LevelDB::CurrentStage = stage;
    // The largest int means no limit in practice, so the stage's completion ends the loop.
    WinNextLevels(std::numeric_limits<int>::max(), 0.1f);
    Profile::UnlockNextStage(ToInt(stage));
    Log::Info("latestStage IS NOW: " + ToString(Profile::UnlockedStages().back()));
    Profile::SetXPLevel(40);
    OpenFirstStalls(5);
    SaveAndReload();
}

void UnlockEverything() {
    // The lambda ignores the amount, so each hero gets one upgrade whatever the batch says. The
    // ranges skip 20 to 42 and 59 to 62. It captures nothing, which lets it convert to the
    // function pointer that `Grant` takes.
    Grant([](int hero, int, bool) { Profile::UpgradeHeroStars(hero); }, {{0, 19, 1}, {43, 58, 1}, {63, 87, 1}});
    OpenFirstStalls(30);
    for (int stage = ToInt(StageType::Beach); stage <= ToInt(StageType::Desert); ++stage)
        Profile::UnlockChapter(static_cast<StageType>(stage));
    Log::Warning("RESET UNLOCK ALL");
    FinishTutorial();
    SaveAndReload();
}

void RerollOffers() {
    Profile::DEBUG_CLEAN_BUNDLES();
    Profile::ResetBundles();
    Profile::ResetDailyMarket(true);
    // The dark market is rerolled only for a player who has unlocked dark mode.
    if (Profile::IsDarkModeUnlocked()) Profile::ResetDarkDailyMarket(true);
}

void LogScreens() {
    Log::Info("PREVIOUS SCREEN: " + ToString(StateManager::PreviousState));
    Log::Info("CURRENT SCREEN: " + ToString(StateManager::ScreenState));
    Log::Info("ARENA SCREEN: " + ToString(UI_ArenaPopup::State));
    Log::Info("FORMER ARENA SCREEN: " + ToString(UI_ArenaPopup::formerState));
}

void AddBubbles() {
    OrderedMap<Enums::EnemyType, int> bubbles;
    // Assigned, not added, so two stalls of the same type still give 10 bubbles.
    for (const StorePtr& stall : Profile::GetAllStoreData()) bubbles[stall->Type] = 10;
    Profile::AddEnemyBubbles(bubbles, false);
}

// With an enemy targeted, only that one drops to 1 health; otherwise all the active ones do.
// Outside a battle nothing happens.
void WeakenEnemies() {
    if (!LevelManager::Instance) return;
    if (LevelManager::TargetedEnemy) return LevelManager::TargetedEnemy->SetHealth(1);
    for (const Ref<Enemy>& enemy : LevelManager::GetActiveEnemies()) enemy->SetHealth(1);
}

/// A shortcut with Ctrl acts when its key goes down, the others when it comes up.
enum Modifiers { Plain, Shift, ShiftCtrl };

// The action is a bare function pointer, so a lambda in the table must not capture anything.
struct Shortcut {
    Modifiers modifiers;
    std::string_view key;
    void (*action)();
};

// clang-format off
const Shortcut kShortcuts[] = {
    {ShiftCtrl, "J", [] { Profile::DEBUG_RESET_AMULETS(); Grant(Profile::AddRecipeItem, {{88, 102, 100}}); }},
    {ShiftCtrl, "2", [] { AddStars({6, 9, 12, 7, 4, 3}); }},
    {ShiftCtrl, "3", [] { Profile::SetXPLevel(15); AddStars({63, 64, 3, 4, 5, 6});
                          Profile::UnlockStore(Enums::EnemyType::Blob); }},
    {ShiftCtrl, "4", [] { Profile::CreateNewArena(true); }},
    {ShiftCtrl, "5", [] { Profile::SetArenaKeys(0); }},
    {ShiftCtrl, "6", Profile::_DEBUG_reset_arena},
    {ShiftCtrl, "7", [] { Preferences::SetInt("ArenaFinaleLevel", 9); Preferences::SetInt("ArenaFinaleProgress", 1);
                          Profile::SetXP(Profile::XP() + 150); }},
    {ShiftCtrl, "K", [] { AddStars({3, 4}); }},
    {ShiftCtrl, "8", [] { Profile::AddTokens(54, 32, true); }},
    {ShiftCtrl, "9", [] { Profile::CreateNewArena(true); }},
    {ShiftCtrl, "0", FinishTutorial},
    {ShiftCtrl, "M", [] { Profile::_DEBUG_advanceArena(true); }},
    {Plain, "H", RerollOffers},
    {Plain, "Delete", [] { Log::Warning("SC: DELETING ALLLLL!!!!!!!!"); Preferences::DeleteAll(); }},
    {Plain, "S", LogScreens},
    {Plain, "Keypad *", [] { PlaySfx(Enums::SoundClips::Coin); Log::Info("SOUND!"); }},
    {Shift, "X", [] { Profile::SetXPLevel(Profile::XPLevel() + 1); }},
    {Shift, "PageUp", [] { Log::Info(fmt::format("TURNS = {}", ++BattleStatsProfile::Turns)); }},
    {Plain, "I", AddBubbles},
    {Plain, "K", [] { Profile::SetDarkKeys(Profile::DarkKeys() + 10); Profile::SetKeys(Profile::Keys() + 5);
                      Profile::SetArenaKeys(Profile::ArenaKeys() + 5); }},
    {Plain, "Y", [] { Profile::AdvanceArenaLevel(true); }},
    {Shift, "Keypad 0", [] { Profile::SetGold(0); Profile::SetGems(0); AddStars({3, 4}); }},
    {Plain, "O", [] { Grant(Profile::AddRecipeItem, {{20, 20, 4}, {21, 21, 10}, {22, 22, 15}, {23, 23, 400},
                                                     {24, 24, 150}, {25, 25, 140}, {26, 26, 300}, {27, 39, 100}}); }},
    {Plain, "T", [] { Grant(Profile::AddTokens, {{0, 0, 4}, {4, 4, 4}, {5, 19, 50}, {43, 57, 50}, {58, 58, 250}}); }},
    {Plain, "E", [] { Grant(AddEvo, {{0, 12, 10}, {8, 8, 32}, {0, 0, 4}, {15, 15, 1}, {22, 22, 2}, {2, 2, 1},
                                     {6, 6, 14}}); }},
    {Shift, "A", [] { if (LevelManager::TargetedEnemy) Events::Instance->BATTLE_ENEMY_ATTACK(LevelManager::TargetedEnemy); }},
    {Plain, "Right", [] { WinNextLevels(1, 0.2f); }},
    {Shift, ".", [] { WinNextLevels(49, 0.1f); }},
    {Shift, "Home", [] { Profile::UnlockNextStage(ToInt(LevelDB::CurrentStage)); OpenFirstStalls(3); }},
    {Shift, "Up", CompleteLatestStage},
    {Plain, "D", WeakenEnemies},
    {Plain, "L", [] { if (LevelManager::Instance) BattleStatsProfile::SetCurrentHealth(1); }},
    {Plain, "End", [] { Log::Info("WAVE ENDED"); if (Events::Instance) Events::Instance->BATTLE_FINISH_WAVE(); }},
    {Plain, "G", [] { Profile::SetGold(Profile::Gold() + 50000); Profile::SetDarkGold(Profile::DarkGold() + 5000);
                      Profile::SetGems(Profile::Gems() + 10000); }},
    {Shift, "E", [] { Profile::SetEnergy(Profile::Energy() + Profile::EnergyMax()); }},
    {Shift, "F", [] { Grant(Profile::AddFigurines, {{3, 4, 5}, {5, 9, 10}, {10, 13, 15}, {14, 14, 25}, {15, 15, 15},
                                                    {16, 19, 25}, {43, 43, 10}, {44, 45, 15}, {46, 58, 25}});
                      Log::Info("FIGS ADDED"); }},
    {Shift, "U", UnlockEverything},
    {Plain, "Space", [] { if (const auto board = GameManager::Instance) board->Run(board->ShuffleBoard()); }},
    {Shift, "N", [] { Profile::SetEnergy(0); Profile::SetGold(0); Profile::SetDarkGold(0); Profile::SetGems(0);
                      Profile::SetXP(0); }},
    {Shift, "L", [] { if (UI_MainScreen::Instance) UI_MainScreen::OpenLevelUpScreen(); }},
    {Shift, "B", [] { Profile::SetXP(Profile::XpRequired() - 1);
                      // The XP stops one point short of what is required, so that the next gain
                      // reaches it.
                      for (const int stage : {0, 1, 2}) Profile::UnlockNextStage(stage); }},
};
// clang-format on

bool Fired(const Shortcut& shortcut) {
    if (shortcut.modifiers != Plain && !Input::KeyIsHeld("Left Shift")) return false;
    if (shortcut.modifiers != ShiftCtrl) return Input::KeyWentUp(shortcut.key);
    // Ctrl must already be held when the key goes down; pressing it after the key does nothing.
    // Only the left Shift and Ctrl are asked about.
    return Input::KeyIsHeld("Left Ctrl") && Input::KeyWentDown(shortcut.key);
}

} // namespace

void DebugShortcuts::Wake() {
    // `exchange` returns the old value, so the first instance in the editor sees false and stays,
    // and later ones see true and go. Without this, each return to the scene that holds the
    // component would add another persistent copy, and one key press would run its action several
    // times. Outside the editor the test stops before the flag is touched.
    if (!Application::IsEditor || std::exchange(loaded, true)) return Destroy();
    Scenes::MakePersistent(this);
}

// The scan does not stop at a match, so several entries can act in the same frame, in table order.
void DebugShortcuts::Update() {
    for (const Shortcut& shortcut : kShortcuts)
        if (Fired(shortcut)) Guarded(shortcut.key, shortcut.action);
}
