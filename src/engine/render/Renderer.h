#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>

struct SDL_Window;

namespace engine {

/// Paints draw lists, in a window or on a surface in memory. The screen keeps its shape: it is scaled to fit its
/// target and centred between bars.
class Renderer {
public:
    /// Draws in `window`, in step with the display. Throws if that is not possible at all.
    Renderer(SDL_Window* window, Vec2 screenSize);
    /// Draws in memory with no display. Pictures come out `width` by `height` pixels.
    Renderer(int width, int height, Vec2 screenSize);
    ~Renderer();

    /// An empty list to paint the next frame into.
    DrawList& BeginFrame();
    /// Paints that list.
    void EndFrame();
    /// Shows the painted frame in the window.
    void Present();

    /// The painted frame; to be taken before it is presented.
    Texture Capture();
    /// Writes it as a PNG file; throws on failure.
    void SaveScreenshot(const std::filesystem::path& file);

    /// The point of the screen, in interface units, that lies under a pixel of the target.
    Vec2 ToScreen(Vec2 pixel) const;

    /// Lets go of every page that the last frame did not draw. Time does the same for pages that earlier scenes drew.
    void ReleaseUnusedPages();
    /// A new scene shows from the next frame on. Pages that it draws stay while it lasts, budget allowing; those of
    /// earlier scenes go, those idle longest first, until the rest fit the budget, and make room for its new ones.
    void BeginScene();
    std::size_t LoadedPages() const;
    std::size_t LoadedPageBytes() const;
    /// How many pages have been read since the renderer was made.
    std::int64_t PageReads() const;

private:
    struct Device;

    void FitScreenToTarget();
    Vec2 ToPixels(Vec2 position) const;
    void Paint(const DrawList::Batch& batch);

    std::unique_ptr<Device> device;
    DrawList list;
    Vec2 screenSize;
    /// Where the screen's centre lies on the target, and how many pixels a unit takes there.
    Vec2 centre;
    float scale = 1;
};

} // namespace engine
