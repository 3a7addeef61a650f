#include "data/tables/AmuletDB.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/EnemyDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "data/tables/StoreDB.h"
#include "profile/UserProfile.h"

#include <benchmark/benchmark.h>

namespace {

/// All seven files, read and parsed as at start-up. The budget is 10 ms.
void LoadAllTables(benchmark::State& state) {
    const auto loadThoseBeforeTheProfile = [] {
        for (auto init : {EnemyDB::Init, LevelDB::Init, ArenaDB::Init, StoreDB::Init, HeroDB::Init}) init();
    };
    Preferences::OpenInMemory();
    loadThoseBeforeTheProfile();
    if (HeroDB::GetAllData().empty()) return state.SkipWithError("the tables were not found");
    UserProfile::Init();
    for (auto _ : state) {
        loadThoseBeforeTheProfile();
        AmuletDB::Init();
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
