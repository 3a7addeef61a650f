#pragma once

#include "engine/render/Sdl.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

class Texture;

/// A renderer's copies of the textures that it has drawn lately.
class PageCache {
public:
    explicit PageCache(SDL_Renderer* renderer) : renderer(renderer) {}

    /// The up-to-date copy of `texture`; null, after one fault in the log, if it cannot be loaded.
    SDL_Texture* Get(Texture& texture);
    /// Ages the pages, and drops those that have been idle for a few seconds.
    void NextFrame();
    /// Drops the pages last drawn more than this many frames ago.
    void ReleaseIdle(std::int64_t frames);
    std::size_t Size() const { return pages.size(); }

private:
    struct Page {
        SdlPtr<SDL_Texture> copy;
        std::int64_t lastDrawn = 0;
    };

    SdlPtr<SDL_Texture> Load(Texture& texture);
    SdlPtr<SDL_Texture> Upload(int width, int height, const void* pixels, int pitch);

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Page> pages;
    std::int64_t frame = 0;
};

} // namespace engine
