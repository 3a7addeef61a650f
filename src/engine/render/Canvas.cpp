/*
 * Paints frames either through SDL's renderer on a graphics card or with a software rasteriser on
 * a surface in memory, behind one interface. A frame runs through `Clear`, then `Paint` with pages
 * that the same canvas made and `Write` filled, then `Present`. On the software path `Clear` also
 * makes the surface that `Paint` draws on, so it must come first. A window gets that path when SDL
 * cannot create an accelerated renderer for it.
 */
#include "engine/render/Canvas.h"

#include "engine/core/Log.h"
#include "engine/render/Rasteriser.h"

#include <cstring>

namespace engine {
namespace {

SDL_BlendMode BlendModeOf(Blend blend) {
    switch (blend) {
    case Blend::Additive: return SDL_BLENDMODE_ADD;
    // Replaces the target whatever the source's alpha, so it suits only fully opaque quads;
    // `DrawList::AddQuad` turns the others to `Normal`.
    case Blend::Opaque: return SDL_BLENDMODE_NONE;
    default: return SDL_BLENDMODE_BLEND;
    }
}

class CardCanvas : public Canvas {
public:
    explicit CardCanvas(SDL_Renderer* created) : renderer(created) {}

    SDL_Point Size() const override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    Page MakePage(int width, int height) override {
        SdlPtr<SDL_Texture> texture(SdlCheck(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
            "cannot upload it"));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return {.onCard = std::move(texture)};
    }

    void Write(Page& page, const SDL_Rect& area, const void* pixels, int pitch) override {
        SDL_UpdateTexture(page.onCard.get(), &area, pixels, pitch);
    }

    void Clear(SDL_Color color) override {
        SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer.get());
    }

    void Paint(const Page& page, Blend blend, const SDL_Rect& clip, std::span<const SDL_Vertex> quads) override {
        const SDL_BlendMode mode = BlendModeOf(blend);
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // renderer's drawing state.
        if (page.onCard)
            SDL_SetTextureBlendMode(page.onCard.get(), mode);
        else
            SDL_SetRenderDrawBlendMode(renderer.get(), mode);
        SDL_RenderSetClipRect(renderer.get(), &clip);

        const int count = static_cast<int>(quads.size());
        // The pattern is the same for any batch, so the list only grows, from the first quad that
        // has no indices yet. With 12 indices held and 12 vertices to paint, `first` starts at 8
        // and adds 8, 9, 10, 8, 10, 11.
        for (int first = static_cast<int>(indices.size()) / 6 * 4; first < count; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        SDL_RenderGeometry(renderer.get(), page.onCard.get(), quads.data(), count, indices.data(), count / 4 * 6);
    }

    void Read(std::uint32_t* pixels) override {
        SdlCheck(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, Size().x * 4),
                 "cannot read the frame");
    }

    void Present() override { SDL_RenderPresent(renderer.get()); }

private:
    // Destroying a renderer frees its textures too, so pages must be let go before their canvas.
    SdlPtr<SDL_Renderer> renderer;
    /// Two triangles to a quad, for as many quads as any batch has had.
    std::vector<int> indices;
};

class MemoryCanvas : public Canvas {
public:
    explicit MemoryCanvas(SDL_Point size) : size(size) {}

    SDL_Point Size() const override { return size; }
    Page MakePage(int width, int height) override {
        auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height);
        SdlPtr<SDL_Surface> surface(SdlCheck(
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
            "cannot make it"));
        // The surface only borrows the pixel array, so the page carries both; moving the pointer
        // leaves the array where it is.
        return {.inMemory = std::move(surface), .pixels = std::move(pixels)};
    }

    void Write(Page& page, const SDL_Rect& area, const void* pixels, int pitch) override {
        SDL_Surface& surface = *page.inMemory;
        // The two pitches may differ, hence row by row. On a page 10 pixels wide, with a pitch of
        // 40, an area at (2, 3) starts at byte 3 * 40 + 2 * 4 = 128.
        for (int row = 0; row < area.h; ++row)
            std::memcpy(static_cast<std::uint8_t*>(surface.pixels) + (area.y + row) * surface.pitch + area.x * 4,
                        static_cast<const std::uint8_t*>(pixels) + row * pitch, static_cast<std::size_t>(area.w) * 4);
    }

    void Clear(SDL_Color color) override {
        // `Size` is virtual, so after a window is resized the next frame gets a surface to match.
        if (const SDL_Point wanted = Size(); !surface || surface->w != wanted.x || surface->h != wanted.y) {
            surface.reset(SdlCheck(SDL_CreateRGBSurfaceWithFormat(0, wanted.x, wanted.y, 32, SDL_PIXELFORMAT_ARGB8888),
                                   "cannot make a drawing surface"));
            // Surfaces with alpha blend by default; without this, `PlainWindowCanvas::Present`
            // would mix the frame with the window's old content.
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        }
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    }

    void Paint(const Page& page, Blend blend, const SDL_Rect& clip, std::span<const SDL_Vertex> quads) override {
        Rasterise(*surface, clip, page.inMemory.get(), blend, quads);
    }

    void Read(std::uint32_t* pixels) override {
        if (surface) std::memcpy(pixels, surface->pixels, static_cast<std::size_t>(surface->pitch) * surface->h);
    }

    void Present() override {}

protected:
    SdlPtr<SDL_Surface> surface;

private:
    SDL_Point size;
};

/// For a display with no graphics driver at all: slow, but right.
class PlainWindowCanvas : public MemoryCanvas {
public:
    explicit PlainWindowCanvas(SDL_Window* window) : MemoryCanvas({}), window(window) {}

    SDL_Point Size() const override { return {Shown().w, Shown().h}; }

    void Present() override {
        SDL_BlitSurface(surface.get(), nullptr, &Shown(), nullptr);
        SDL_UpdateWindowSurface(window);
    }

private:
    // Fetched anew at each use, because SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface& Shown() const { return *SdlCheck(SDL_GetWindowSurface(window), "cannot draw in the window"); }

    SDL_Window* window;
};

} // namespace

std::unique_ptr<Canvas> Canvas::ForWindow(SDL_Window* window) {
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return std::make_unique<CardCanvas>(renderer);
    Log::Warning(std::string("Drawing without a graphics driver: ") + SDL_GetError());
    return std::make_unique<PlainWindowCanvas>(window);
}

std::unique_ptr<Canvas> Canvas::InMemory(int width, int height) {
    return std::make_unique<MemoryCanvas>(SDL_Point{width, height});
}

} // namespace engine
