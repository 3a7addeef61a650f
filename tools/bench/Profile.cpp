#include "app/StateManager.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "data/tables/StoreDB.h"
#include "profile/UserProfile.h"

#include <benchmark/benchmark.h>

namespace {

void WinCampaign(bool isDark) {
    StateManager::DarkMode = isDark;
    for (int stage = 0; stage < Tuning::MaxStages; ++stage) {
        UserProfile::UnlockNextStage(stage - 1);
        LevelDB::CurrentStage = static_cast<Enums::StageType>(stage);
        for (int level = 0; level < std::ssize(LevelDB::GetStage(LevelDB::CurrentStage)); ++level) {
            LevelDB::CurrentLevelIndex = level;
            UserProfile::BeatLevel(3);
        }
    }
    StateManager::DarkMode = false;
}

/// The largest profile there is: both campaigns won, every hero owned, some of every item.
void FinishTheGame() {
    Preferences::DeleteAll();
    FixedTables::Load();
    HeroDB::Init();
    AmuletDB::Init();
    UserProfile::Init();
    WinCampaign(false);
    WinCampaign(true);
    for (const Enums::LevelDrop drop : EnumValues<Enums::LevelDrop>()) {
        if (Enums::IsDropSpice(drop) || Enums::IsDropMaterial(drop)) UserProfile::AddRecipeItem(ToInt(drop), 60, false);
        if (!Enums::IsDropToken(drop)) continue;
        UserProfile::UpgradeHeroStars(ToInt(drop));
        UserProfile::AddTokens(ToInt(drop), 150, false);
    }
    for (const StoreDB::StoreDataRaw& stall : StoreDB::GetAllStoreDataRaw()) UserProfile::AddEvo(stall.Evo, 40, false);
    UserProfile::CreateNewArena(true);
}

void SaveLateGameProfile(benchmark::State& state) {
    FinishTheGame();
    // A changed value each time, since the store skips a text that it already holds.
    for (auto _ : state) UserProfile::SetGold(UserProfile::Gold() + 1);
    state.counters["bytes"] = static_cast<double>(UserProfile::RAW().size());
}
BENCHMARK(SaveLateGameProfile)->Unit(benchmark::kMillisecond);

void LoadLateGameProfile(benchmark::State& state) {
    FinishTheGame();
    for (auto _ : state) UserProfile::Init();
}
BENCHMARK(LoadLateGameProfile)->Unit(benchmark::kMillisecond);

} // namespace
