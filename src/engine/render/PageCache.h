#pragma once

#include "engine/render/Canvas.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

/// What reading a texture's image came to: the image, or what stopped it.
struct ImageRead {
    SdlPtr<SDL_Surface> image;
    std::exception_ptr error;
};

/// A canvas's copies of the textures that it has painted from lately.
class PageCache {
public:
    explicit PageCache(Canvas& canvas) : canvas(canvas) {}

    /// The up-to-date copy of `texture`; null, after one fault in the log, if it cannot be loaded.
    const Canvas::Page* Get(Texture& texture);
    /// Reads the files of those of `textures` that it holds no copy of, side by side on worker threads, and makes their
    /// copies here as they come, so that a frame which needs several new pages waits for little more than the slowest.
    void Prefetch(std::span<Texture* const> textures);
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

    /// The image that `Prefetch` read for `texture`, if any, or else one read now.
    SdlPtr<SDL_Surface> Read(const Texture& texture);

    Canvas& canvas;
    std::unordered_map<std::uint64_t, Entry> entries;
    /// Read by `Prefetch`, and not yet handed to the canvas.
    std::unordered_map<std::uint64_t, ImageRead> readAhead;
    std::int64_t frame = 0;
};

/// A texture as a 32-bit ARGB image: its file, read now, or a view of the pixels that it keeps. Throws if it cannot.
SdlPtr<SDL_Surface> ImageOf(const Texture& texture);
/// Reads the images of `textures` on as many threads as there are cores, and hands each to `take`, on this thread, as
/// soon as it is read: `take(index in textures, image)`. Returns once all have been taken.
void ReadImages(std::span<const Texture* const> textures, const std::function<void(std::size_t, ImageRead)>& take);

} // namespace engine
