/*
 * Turns a draw list into pixels: BeginFrame measures the target and hands out the list, EndFrame
 * clears the target and paints the batches in list order, and Present shows the result. The centre
 * and scale set by FitScreenToTarget link interface units to pixels in both directions and hold
 * until the next BeginFrame, so ToScreen agrees with what was painted. Pages come from the
 * device's cache, whose density follows that scale.
 */
#include "engine/render/Renderer.h"

#include "engine/render/BakedDensity.h"
#include "engine/render/PageCache.h"
#include "engine/text/GlyphCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr SDL_Color kBarColor{0x16, 0x0e, 0x21, 0xff};
/// Pages are shrunk in steps of a sixteenth, so that a slight change to the window's size does not read them again.
constexpr float kDensitySteps = 16;

// Rounds the edges and not the size, so areas that share an edge neither overlap nor leave a gap:
// edges at 10.4 and 20.6 give x 10 and width 11, and a neighbour from 20.6 starts at 21.
SDL_Rect WholePixels(Vec2 topLeft, Vec2 bottomRight) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
            whole(bottomRight.y) - whole(topLeft.y)};
}

} // namespace

struct Renderer::Device {
    std::unique_ptr<Canvas> canvas;
    // Built from the canvas, so it must be declared after it; it is then also destroyed first.
    PageCache pages{*canvas};
    std::vector<SDL_Vertex> vertices;
    std::vector<Texture*> textures;
};

Renderer::Renderer(SDL_Window* window, Vec2 screenSize)
    : device(new Device{Canvas::ForWindow(window)}), screenSize(screenSize) {
    FitScreenToTarget();
}

Renderer::Renderer(int width, int height, Vec2 screenSize)
    : device(new Device{Canvas::InMemory(width, height)}), screenSize(screenSize) {
    FitScreenToTarget();
}

Renderer::~Renderer() = default;

DrawList& Renderer::BeginFrame() {
    GlyphCache::Shared().Trim();
    FitScreenToTarget();
    list.SetScreen(screenSize, scale);
    return list;
}

void Renderer::EndFrame() {
    device->canvas->Clear(kBarColor);
    device->pages.NextFrame();
    // Comes before the textures are gathered, so that a batch left without vertices asks for no
    // page.
    list.HideCovered();
    device->textures.clear();
    for (const DrawList::Batch& batch : list.Batches())
        if (!batch.vertices.empty()) device->textures.push_back(batch.texture);
    device->pages.Prefetch(device->textures);
    for (const DrawList::Batch& batch : list.Batches()) Paint(batch);
}

void Renderer::Present() {
    device->canvas->Present();
}

Texture Renderer::Capture() {
    const auto [width, height] = device->canvas->Size();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    device->canvas->Read(pixels.data());
    return {width, height, std::move(pixels)};
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
    SdlCheck(IMG_SavePNG(ImageOf(Capture()).get(), file.c_str()), "cannot write " + file.string());
}

Vec2 Renderer::ToScreen(Vec2 pixel) const {
    return {(pixel.x - centre.x) / scale, (centre.y - pixel.y) / scale};
}

void Renderer::ReleaseUnusedPages() {
    device->pages.ReleaseIdle(0);
}

void Renderer::BeginScene() {
    device->pages.BeginScene();
}

std::size_t Renderer::LoadedPages() const {
    return device->pages.Size();
}

std::size_t Renderer::LoadedPageBytes() const {
    return device->pages.Bytes();
}

std::int64_t Renderer::PageReads() const {
    return device->pages.Reads();
}

void Renderer::FitScreenToTarget() {
    const auto [width, height] = device->canvas->Size();
    // A target without area keeps the last centre and scale, as ToScreen divides by the scale.
    if (width <= 0 || height <= 0) return;
    centre = Vec2(width, height) / 2;
    // The tighter side decides: a 1600 by 900 screen on 1920 by 1200 pixels gets min(1.2, 1.33) =
    // 1.2, which leaves bars 60 pixels high above and below.
    scale = std::min(width / screenSize.x, height / screenSize.y);
    // A ratio of 0.7 is 11.2 steps, rounded to 11, so the density is 0.6875. It stays at one step
    // or more.
    device->pages.SetDensity(std::max(1.0f, std::round(scale / kBakedPixelsPerUnit * kDensitySteps)) / kDensitySteps);
}

Vec2 Renderer::ToPixels(Vec2 position) const {
    return {centre.x + position.x * scale, centre.y - position.y * scale};
}

void Renderer::Paint(const DrawList::Batch& batch) {
    if (batch.vertices.empty()) return;
    const Canvas::Page plainWhite;
    const Canvas::Page* page = batch.texture ? device->pages.Get(*batch.texture) : &plainWhite;
    const Rect area = batch.clip.value_or(Rect::Around({}, screenSize));
    // Interface y grows upwards and pixel y downwards, so the top left corner is min.x with max.y.
    const SDL_Rect clip = WholePixels(ToPixels({area.min.x, area.max.y}), ToPixels({area.max.x, area.min.y}));
    if (!page || SDL_RectEmpty(&clip)) return;

    device->vertices.clear();
    for (const auto& [position, uv, color] : batch.vertices) {
        const Vec2 pixel = ToPixels(position);
        device->vertices.push_back({{pixel.x, pixel.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    }
    device->canvas->Paint(*page, batch.blend, clip, device->vertices);
}

} // namespace engine
