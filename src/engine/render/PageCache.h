#pragma once

#include "engine/render/Canvas.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

/// A canvas's copies of the textures that it has painted from lately.
class PageCache {
public:
    explicit PageCache(Canvas& canvas) : canvas(canvas) {}

    /// The up-to-date copy of `texture`; null, after one fault in the log, if it cannot be loaded.
    const Canvas::Page* Get(Texture& texture);
    /// Ages the pages, and drops those that have been idle for long.
    void NextFrame();
    /// Drops the pages last used more than this many frames ago.
    void ReleaseIdle(std::int64_t frames);
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::optional<Canvas::Page> page;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
    };

    Canvas& canvas;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::int64_t frame = 0;
};

/// A texture as a 32-bit ARGB image: its file, read now, or a view of the pixels that it keeps. Throws if it cannot.
SdlPtr<SDL_Surface> ImageOf(const Texture& texture);

} // namespace engine
