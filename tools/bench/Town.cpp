// The lobby with all 30 stalls selling.

#include "Timing.h"
#include "app/SceneIndex.h"
#include "desktop/Launch.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

void RunSeconds(int seconds) {
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) Application::Step();
}

void ReloadLobby() {
    Scenes::Load(SceneIndex::kLobby);
    Application::Step();
}

/// Plays the game, with no tutorial, for as long as it lives.
class BusyTown {
public:
    BusyTown() {
        Preferences::DeleteAll();
        Preferences::SetInt("rateus", 1);
        Clock::SetVirtual(Clock::UtcNow());
        Launch::LoadFirstScene();
        do Application::Step();
        while (!Launch::IsPlayable());

        UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
        UserProfile::ResetDailyGift();
        for (const StorePtr& stall : UserProfile::GetAllStoreData()) {
            stall->SetStars(5);
            stall->OpenStore(true);
        }
        ReloadLobby();
        RunSeconds(30);
    }

    ~BusyTown() { Application::Shutdown(); }
};

/// Aims: under 1 ms on average and 4 ms at the 99th percentile, in at most 40 draw calls.
void TownScrolling(benchmark::State& state) {
    constexpr int kFramesPerPage = 20;
    const BusyTown town;
    const int last = static_cast<int>(StoreManager::Stores.size()) - 1;
    DrawList list;
    std::vector<double> times;
    size_t mostCalls = 0;
    for (auto _ : state) {
        const int page = static_cast<int>(times.size()) / kFramesPerPage;
        times.push_back(MillisecondsOf([&] {
            StoreManager::Instance->SelectStore(std::abs(page % (2 * last) - last));
            Application::Step();
            list.Clear();
            Application::Draw(list);
        }));
        mostCalls = std::max(mostCalls, list.Batches().size());
    }
    state.counters["stalls"] = last + 1;
    state.counters["p99Ms"] = NinetyNinthPercentile(times);
    state.counters["mostDrawCalls"] = mostCalls;
}
BENCHMARK(TownScrolling)->Unit(benchmark::kMillisecond)->Iterations(3600);

/// Aim: under 150 ms. Reading the pictures that the first frame paints from is counted apart, as they stay loaded.
void LobbyLoading(benchmark::State& state) {
    const BusyTown town;
    DrawList list;
    for (auto _ : state) {
        ReloadLobby();
        Application::Step();
        list.Clear();
        Application::Draw(list);
    }

    state.counters["picturesMs"] = MillisecondsToReadPages(list);
}
BENCHMARK(LobbyLoading)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Aim: no growth.
void AnHourInTown(benchmark::State& state) {
    const BusyTown town;
    RunSeconds(1800);
    const double before = mallinfo2().uordblks;
    for (auto _ : state) RunSeconds(3600);
    state.counters["grownKiB"] = (mallinfo2().uordblks - before) / 1024;
}
BENCHMARK(AnHourInTown)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
