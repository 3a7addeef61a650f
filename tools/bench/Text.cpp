// Setting text, which headless play does too, and drawing glyphs for the first time, which can cost a frame.

#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void SetText(benchmark::State& state, const char* text, Vec2 box) {
    const TextFormat format{.fontSize = 30, .box = box, .overflow = Overflow::Shrink};
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Of(text, format, Font::Current()));
}
BENCHMARK_CAPTURE(SetText, Counter, "12,345", Vec2(200, 40))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetText, ShrunkParagraph, "交换相邻的方块，连成三个即可消除，为[FFD940]英雄[-]充能，击败所有敌人。",
                  Vec2(300, 60))
    ->Unit(benchmark::kMicrosecond);

void HundredNewOutlinedGlyphs(benchmark::State& state) {
    for (auto _ : state) {
        GlyphCache cache;
        for (char32_t character = U'金'; character < U'金' + 100; ++character)
            for (const float outline : {0.0f, 0.1f}) cache.Get(Font::Current(), character, 45, outline);
    }
}
BENCHMARK(HundredNewOutlinedGlyphs)->Unit(benchmark::kMillisecond);

} // namespace
