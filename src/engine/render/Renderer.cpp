#include "engine/render/Renderer.h"

#include "engine/render/PageCache.h"
#include "engine/render/Sdl.h"
#include "engine/text/GlyphCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The software renderer places quads on whole pixels and filters little, so pictures are drawn larger and reduced.
constexpr int kSupersampling = 2;
constexpr SDL_Color kBarColor{0x16, 0x0e, 0x21, 0xff};

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The software renderer cuts positions and texture coordinates down to whole pixels quad by quad, which opens seams
/// between neighbours. Rounding them beforehand keeps shared edges shared.
void SnapToPixels(std::vector<SDL_Vertex>& vertices, SDL_Texture* texture) {
    int width = 1;
    int height = 1;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto snap = [](float uv, int extent) { return std::min(1.0f, (std::round(uv * extent) + 0.01f) / extent); };
    for (SDL_Vertex& vertex : vertices) {
        vertex.position = {std::round(vertex.position.x), std::round(vertex.position.y)};
        vertex.tex_coord = {snap(vertex.tex_coord.x, width), snap(vertex.tex_coord.y, height)};
    }
}

std::vector<std::uint32_t> Reduce(const std::vector<std::uint32_t>& pixels, int width, int height, int factor) {
    std::vector<std::uint32_t> reduced;
    for (int y = 0; y < height; y += factor) {
        for (int x = 0; x < width; x += factor) {
            std::uint32_t red = 0, green = 0, blue = 0;
            const int samples = factor * factor;
            for (int i = 0; i < samples; ++i) {
                const std::uint32_t pixel = pixels[(y + i / factor) * width + x + i % factor];
                red += pixel >> 16 & 0xff;
                green += pixel >> 8 & 0xff;
                blue += pixel & 0xff;
            }
            reduced.push_back(0xff000000 | red / samples << 16 | green / samples << 8 | blue / samples);
        }
    }
    return reduced;
}

} // namespace

struct Renderer::Device {
    explicit Device(SDL_Renderer* created, SdlPtr<SDL_Surface> target = nullptr)
        : surface(std::move(target)), renderer(SdlCheck(created, "cannot start drawing")) {}

    /// Two triangles to a quad, for at least this many vertices.
    const int* IndicesFor(std::size_t vertexCount) {
        for (int first = static_cast<int>(indices.size() / 6 * 4); first < static_cast<int>(vertexCount); first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        return indices.data();
    }

    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> renderer;
    bool software = IsSoftware(renderer.get());
    PageCache pages{renderer.get()};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(SDL_Window* window, Vec2 screenSize)
    : device(std::make_unique<Device>(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC))),
      screenSize(screenSize) {
    FitScreenToTarget();
}

Renderer::Renderer(int width, int height, Vec2 screenSize) : screenSize(screenSize) {
    SdlPtr<SDL_Surface> surface(SdlCheck(
        SDL_CreateRGBSurfaceWithFormat(0, width * kSupersampling, height * kSupersampling, 32, SDL_PIXELFORMAT_RGB888),
        "cannot make a drawing surface"));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    device = std::make_unique<Device>(renderer, std::move(surface));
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
    SDL_Renderer* renderer = device->renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer);
    device->pages.NextFrame();
    for (const DrawList::Batch& batch : list.Batches()) Paint(batch);
}

void Renderer::Present() {
    SDL_RenderPresent(device->renderer.get());
}

Texture Renderer::Capture() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device->renderer.get(), &width, &height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    SdlCheck(SDL_RenderReadPixels(device->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4),
             "cannot read the frame");
    const int factor = device->surface ? kSupersampling : 1;
    return {width / factor, height / factor, Reduce(pixels, width, height, factor)};
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
    const Texture picture = Capture();
    const SdlPtr<SDL_Surface> surface(SdlCheck(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.Pixels().data()), picture.Width(),
                                           picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_ARGB8888),
        "cannot make a screenshot"));
    SdlCheck(IMG_SavePNG(surface.get(), file.c_str()), "cannot write " + file.string());
}

Vec2 Renderer::ToScreen(Vec2 pixel) const {
    return {(pixel.x - centre.x) / scale, (centre.y - pixel.y) / scale};
}

void Renderer::ReleaseUnusedPages() {
    device->pages.ReleaseIdle(0);
}

std::size_t Renderer::LoadedPages() const {
    return device->pages.Size();
}

void Renderer::FitScreenToTarget() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device->renderer.get(), &width, &height);
    if (width <= 0 || height <= 0) return;
    centre = {width / 2.0f, height / 2.0f};
    scale = std::min(width / screenSize.x, height / screenSize.y);
}

Vec2 Renderer::ToPixels(Vec2 position) const {
    return {centre.x + position.x * scale, centre.y - position.y * scale};
}

void Renderer::SetClip(const std::optional<Rect>& clip) {
    const Rect area = clip.value_or(Rect::Around({}, screenSize));
    const Vec2 topLeft = ToPixels({area.min.x, area.max.y});
    const Vec2 bottomRight = ToPixels({area.max.x, area.min.y});
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect pixels{whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
                          whole(bottomRight.y) - whole(topLeft.y)};
    SDL_RenderSetClipRect(device->renderer.get(), &pixels);
}

void Renderer::Paint(const DrawList::Batch& batch) {
    SDL_Renderer* renderer = device->renderer.get();
    SDL_Texture* texture = batch.texture ? device->pages.Get(*batch.texture) : nullptr;
    if (batch.texture && !texture) return;

    const SDL_BlendMode mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);
    SetClip(batch.clip);

    std::vector<SDL_Vertex>& vertices = device->vertices;
    vertices.clear();
    for (const auto& [position, uv, color] : batch.vertices) {
        const Vec2 pixel = ToPixels(position);
        vertices.push_back({{pixel.x, pixel.y}, {color[0], color[1], color[2], color[3]}, {uv.x, uv.y}});
    }
    if (device->software) SnapToPixels(vertices, texture);

    const int count = static_cast<int>(vertices.size());
    SDL_RenderGeometry(renderer, texture, vertices.data(), count, device->IndicesFor(vertices.size()), count / 4 * 6);
}

} // namespace engine
