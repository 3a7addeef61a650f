// The lobby with all 30 stalls selling.

#include "Timing.h"
#include "app/SceneIndex.h"
#include "desktop/Launch.h"
#include "engine/render/PageCache.h"
#include "engine/render/Texture.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <set>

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
BENCHMARK(TownScrolling)->Unit(benchmark::kMillisecond)->Iterations(Rounds(3600));

/// The lobby loaded again with none of its pages in memory, as its first frame would be painted: `coldMs`, with the
/// pages read side by side, and `oneByOneMs`. Its intro then slides in scenery that reads more pages, frame by frame:
/// `introPagesMs` in all over its first second, `introWorstFrameMs` at most in one frame. Medians over the runs. Time
/// is for a lobby whose pages stay loaded. Aim: under 150 ms from cold.
void LobbyLoading(benchmark::State& state) {
    const int coldRuns = Rounds(9);
    constexpr int kIntroFrames = Time::kFramesPerSecond;
    const BusyTown town;
    const std::unique_ptr<Canvas> canvas = Canvas::InMemory(1, 1);
    DrawList list;
    std::vector<Texture*> textures;
    const auto draw = [&] {
        Application::Step();
        list.Clear();
        Application::Draw(list);
    };
    const auto load = [&] {
        ReloadLobby();
        draw();
    };
    const auto readPages = [&](PageCache& pages, bool sideBySide) {
        textures.clear();
        for (const DrawList::Batch& batch : list.Batches())
            if (batch.texture) textures.push_back(batch.texture);
        if (sideBySide) pages.Prefetch(textures);
        for (Texture* texture : textures) pages.Get(*texture);
    };

    struct ColdLoad {
        double firstMs = 0;
        double introMs = 0;
        double worstIntroFrameMs = 0;
    };
    const auto coldLoad = [&](bool sideBySide) {
        PageCache pages(*canvas);
        ColdLoad times;
        times.firstMs = MillisecondsOf([&] {
            load();
            readPages(pages, sideBySide);
        });
        for (int frame = 1; frame < kIntroFrames; ++frame) {
            draw();
            const double ms = MillisecondsOf([&] { readPages(pages, sideBySide); });
            times.introMs += ms;
            times.worstIntroFrameMs = std::max(times.worstIntroFrameMs, ms);
        }
        return times;
    };
    const auto median = [](const std::vector<ColdLoad>& runs, double ColdLoad::*field) {
        std::vector<double> times;
        for (const ColdLoad& run : runs) times.push_back(run.*field);
        std::ranges::sort(times);
        return times[times.size() / 2];
    };

    std::vector<ColdLoad> sideBySide, oneByOne;
    for (int run = 0; run < coldRuns; ++run) {
        sideBySide.push_back(coldLoad(true));
        oneByOne.push_back(coldLoad(false));
    }
    for (auto _ : state) load();

    std::set<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches())
        if (batch.texture && !batch.texture->Path().empty()) pages.insert(batch.texture);
    const auto [fastest, slowest] = std::ranges::minmax(sideBySide, {}, &ColdLoad::firstMs);
    state.counters["pageFiles"] = static_cast<double>(pages.size());
    state.counters["coldMs"] = median(sideBySide, &ColdLoad::firstMs);
    state.counters["coldMinMs"] = fastest.firstMs;
    state.counters["coldMaxMs"] = slowest.firstMs;
    state.counters["introPagesMs"] = median(sideBySide, &ColdLoad::introMs);
    state.counters["introWorstFrameMs"] = median(sideBySide, &ColdLoad::worstIntroFrameMs);
    state.counters["oneByOneMs"] = median(oneByOne, &ColdLoad::firstMs);
    state.counters["oneByOneIntroMs"] = median(oneByOne, &ColdLoad::introMs);
}
BENCHMARK(LobbyLoading)->Unit(benchmark::kMillisecond)->Iterations(Rounds(10));

/// Aim: no growth.
void AnHourInTown(benchmark::State& state) {
    const int hour = IsShortPass() ? 60 : 3600;
    const BusyTown town;
    RunSeconds(hour / 2);
    const double before = mallinfo2().uordblks;
    for (auto _ : state) RunSeconds(hour);
    state.counters["grownKiB"] = (mallinfo2().uordblks - before) / 1024;
}
BENCHMARK(AnHourInTown)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
