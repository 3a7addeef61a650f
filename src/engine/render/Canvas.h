#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"

namespace engine {

/// The pixels that a renderer paints on: a graphics card's, or a surface in memory.
class Canvas {
public:
    /// A texture in the form that the canvas paints from.
    struct Page {
        SdlPtr<SDL_Surface> inMemory;
        SdlPtr<SDL_Texture> onCard;
        /// Behind `inMemory`. They are not cleared when made, since every page is written whole.
        std::unique_ptr<std::uint32_t[]> pixels;
    };

    /// Uses the graphics card, in step with the display, if there is a driver for it.
    static std::unique_ptr<Canvas> ForWindow(SDL_Window* window);
    static std::unique_ptr<Canvas> InMemory(int width, int height);

    virtual ~Canvas() = default;

    virtual SDL_Point Size() const = 0;
    /// A page of `width` by `height` pixels, whose content is then written with `Write`. Throws if it cannot be made.
    virtual Page MakePage(int width, int height) = 0;
    /// Overwrites `area` of `page` with 32-bit ARGB pixels, in rows that lie `pitch` bytes apart. A card keeps its own
    /// copy, so the pixels can go as soon as this returns.
    virtual void Write(Page& page, const SDL_Rect& area, const void* pixels, int pitch) = 0;

    virtual void Clear(SDL_Color color) = 0;
    /// Positions are in pixels, four vertices to a quad. An empty page is plain white.
    virtual void Paint(const Page& page, Blend blend, const SDL_Rect& clip, std::span<const SDL_Vertex> quads) = 0;
    /// Fills `pixels`, which has the canvas's size, as 32-bit ARGB.
    virtual void Read(std::uint32_t* pixels) = 0;
    virtual void Present() = 0;
};

} // namespace engine
