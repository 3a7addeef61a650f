// The battle at its busiest: five heroes against five enemies, played greedily.

#include "BattlePlayer.h"
#include "Timing.h"
#include "app/SceneIndex.h"
#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "desktop/Launch.h"
#include "engine/text/GlyphCache.h"
#include "profile/UserProfile.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFrames = 120 * Time::kFramesPerSecond;

/// Every lesson of the battle would hold the board for a guided tap that nobody makes.
void SkipLessons() {
    int learnt = 0;
    for (const Enums::TutorialMoment moment : EnumValues<Enums::TutorialMoment>()) learnt |= ToInt(moment);
    UserProfile::SetTutorialFlow(Enums::TutorialFlow::Finished);
    UserProfile::SetTutorialMomentState(static_cast<Enums::TutorialMoment>(learnt));
}

/// Starts the game past its lessons, with a level chosen whose enemies neither fall nor win; closes it at the end of
/// its life.
struct Sparring {
    Sparring() {
        Random::Seed(1);
        Launch::LoadFirstScene();
        while (!Launch::IsPlayable()) Application::Step();
        SkipLessons();
        UserProfile::SetDeck({0, 1, 2, 3, 4});
        UserProfile::SetIsDiagonals(true);
        StateManager::SetArenaBattleStatus(false);
        LevelManager::CurrentStage = Enums::StageType::Beach;
        LevelManager::CurrentLevelIndex = 1;

        using enum Enums::EnemyType;
        LevelData& level = *LevelDB::GetCurrentSubLevel();
        level.Waves = {{Crab, Shell, Fish, Turtle, Octopus}};
        level.HealthBoost = 10'000;
        level.AttackBoost = 0.001f;
    }
    ~Sparring() { Application::Shutdown(); }
};

void LoadBattle() {
    Scenes::Load(SceneIndex::kBattle);
    Application::Step();
    Application::Step();
}

/// Plays until the player may swap, for as long as a turn could take.
bool AwaitTheBoard(benchmark::State& state) {
    for (int frame = 0; frame < 60 * Time::kFramesPerSecond; ++frame) {
        if (drive::BattlePlayer::IsBoardAtRest()) return true;
        Application::Step();
    }
    state.SkipWithError("the board never came to rest");
    return false;
}

/// Aims: under 1 ms on average and 4 ms at the 99th percentile, in at most 40 draw calls.
void BattleFrame(benchmark::State& state) {
    const Sparring sparring;
    LoadBattle();
    if (!AwaitTheBoard(state)) return;

    drive::BattlePlayer player;
    DrawList list;
    std::vector<double> times;
    std::vector<size_t> drawCalls;
    for (auto _ : state) {
        player.Step();
        times.push_back(MillisecondsOf([&] {
            Application::Step();
            GlyphCache::Shared().Trim();
            list.Clear();
            Application::Draw(list);
        }));
        state.SetIterationTime(times.back() / 1000);
        drawCalls.push_back(list.Batches().size());
    }
    std::ranges::sort(drawCalls);
    state.counters["p99Ms"] = NinetyNinthPercentile(times);
    state.counters["medianDrawCalls"] = drawCalls[drawCalls.size() / 2];
    state.counters["mostDrawCalls"] = drawCalls.back();
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds(kFrames));

/// From the request to the first board dealt. Aim: under 100 ms, with the pages that the first frame reads.
void BattleLoad(benchmark::State& state) {
    const Sparring sparring;
    state.counters["firstMs"] = MillisecondsOf(LoadBattle);
    DrawList firstFrame;
    Application::Draw(firstFrame);
    state.counters["pagesMs"] = MillisecondsToReadPages(firstFrame);
    for (auto _ : state) LoadBattle();
}
BENCHMARK(BattleLoad)->Unit(benchmark::kMillisecond)->Iterations(Rounds(20));

} // namespace
