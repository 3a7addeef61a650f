// A crowded frame: 600 tweening sprites and 60 labels.

#include "Timing.h"
#include "engine/Engine.h"
#include "engine/render/PageCache.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 30;
constexpr int kSpritesPerLabel = 10;
constexpr const char* kIcons[] = {"icon_heart", "icon_sword", "icon_shield", "icon_crown", "star_on"};

/// Fills the scene for as long as it lives. With a depth of 0, sprites are also painted over their neighbours' labels.
class Crowd {
public:
    explicit Crowd(int labelDepth) {
        for (int i = 0; i < kColumns * kRows; ++i) {
            const Ref<Sprite> sprite = AddSprite(i);
            if (i % kSpritesPerLabel != i / kColumns % kSpritesPerLabel) continue;
            const Ref<Label> label = sprite->AddChild<Label>("label");
            label->depth = labelDepth;
            label->SetText(fmt::format("金币{}", i * 7));
        }
    }

    ~Crowd() { Application::Shutdown(); }

private:
    static Ref<Sprite> AddSprite(int i) {
        const Ref<Sprite> sprite = Scenes::Current().AddChild<Sprite>("sprite");
        sprite->SetSprite(kIcons[i % std::size(kIcons)]);
        sprite->SetSize({40, 40});
        sprite->position = {i % kColumns * 30 - 290, i / kColumns * 36 - 530};
        MoveTo(sprite, sprite->position + Vec2(12, 12), 0.5f + i % 7 * 0.1f).Loops(Tween::kForever, Loop::Yoyo);
        return sprite;
    }
};

/// The quads of one frame, ready made, for SDL to draw with nothing of the engine in between.
class PlainScene {
public:
    PlainScene(SDL_Renderer* renderer, const DrawList& list);

    void Draw() const {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        for (const Call& call : calls)
            SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               nullptr, 0);
        SDL_RenderPresent(renderer);
    }

private:
    struct Call {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };

    SDL_Renderer* renderer;
    std::map<const Texture*, SdlPtr<SDL_Texture>> textures;
    std::vector<Call> calls;
};

PlainScene::PlainScene(SDL_Renderer* renderer, const DrawList& list) : renderer(renderer) {
    const Vec2 centre = list.ScreenSize() / 2;
    for (const DrawList::Batch& batch : list.Batches()) {
        SdlPtr<SDL_Texture>& texture = textures[batch.texture];
        if (!texture) texture.reset(SDL_CreateTextureFromSurface(renderer, ImageOf(*batch.texture).get()));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        Call& call = calls.emplace_back(Call{texture.get()});
        for (std::size_t first = 0; first < batch.vertices.size(); first += 4) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const auto& [at, uv, c] = batch.vertices[first + corner];
                call.vertices.push_back({{centre.x + at.x, centre.y - at.y}, {c[0], c[1], c[2], c[3]}, {uv.x, uv.y}});
            }
        }
    }
}

/// Includes the wait for the graphics card, which reading a pixel back forces.
double MillisecondsOf(SDL_Renderer* renderer, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    std::uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Aims: under 0.5 ms, and with the labels in front under 20 draw calls.
void UpdateAndDrawList(benchmark::State& state, int labelDepth) {
    const Crowd crowd(labelDepth);
    DrawList list;
    double drawCalls = 0;
    for (auto _ : state) {
        Application::Step();
        list.Clear();
        Application::Draw(list);
        drawCalls += list.Batches().size();
    }
    state.counters["drawCalls"] = {drawCalls, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(UpdateAndDrawList, LabelsInFront, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UpdateAndDrawList, LabelsInterleaved, 0)->Unit(benchmark::kMillisecond);

/// Aim: within 1.25 times plain SDL. The two take turns, so that both meet the same load on the machine.
void WholeFrameBesidePlainSdl(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const SdlPtr<SDL_Window> window(
        SDL_CreateWindow("bench", 0, 0, Screen::Width(), Screen::Height(), SDL_WINDOW_OPENGL));
    if (!window) return state.SkipWithError("needs a display with OpenGL; try xvfb-run");
    Renderer renderer(window.get(), Screen::Bounds().Size());
    SDL_Renderer* sdl = SDL_GetRenderer(window.get());

    const Crowd crowd(1);
    DrawList& first = renderer.BeginFrame();
    Application::Draw(first);
    const PlainScene plain(sdl, first);
    const auto frame = [&] {
        Application::Step();
        Application::Draw(renderer.BeginFrame());
        renderer.EndFrame();
        renderer.Present();
    };
    MillisecondsOf(sdl, frame);

    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        ours += MillisecondsOf(sdl, frame);
        theirs += MillisecondsOf(sdl, [&] { plain.Draw(); });
    }
    state.counters["engineMs"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["plainMs"] = {theirs, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(WholeFrameBesidePlainSdl)->Unit(benchmark::kMillisecond)->Iterations(Rounds(200));

} // namespace
