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
    /// Above this, pages that have been out of sight longest are dropped first, though not within the time of a turn;
    /// above an eighth more, they go after a second.
    static constexpr std::size_t kBudgetBytes = 64 << 20;

    explicit PageCache(Canvas& canvas, std::size_t budget = kBudgetBytes) : canvas(canvas), budget(budget) {}

    /// The up-to-date copy of `texture`; null, after one fault in the log, if it cannot be loaded.
    const Canvas::Page* Get(Texture& texture);
    /// Reads the files of those of `textures` that it holds no copy of, side by side on worker threads, and makes their
    /// copies here as they come, so that a frame which needs several new pages waits for little more than the slowest.
    void Prefetch(std::span<Texture* const> textures);
    /// Pages read from files are kept at this share of their width and height, at most 1: as dense as the display
    /// shows them, and no denser. A change drops those loaded at another.
    void SetDensity(float share);
    /// Ages the pages, and drops those that have been idle for long, or for a while if there are too many.
    void NextFrame();
    /// Drops the pages last used more than this many frames ago.
    void ReleaseIdle(std::int64_t frames);
    /// Drops pages that the last frame did not draw, those used least lately first, until the rest fit the budget.
    void TrimToBudget() { Trim(budget, 0); }
    std::size_t Size() const { return entries.size(); }
    std::size_t Bytes() const;
    /// How many pages have been read from their files or pixels so far.
    std::int64_t Reads() const { return reads; }

private:
    /// Drops pages idle for more than `frames`, those used least lately first, until the rest fit in `bytes`.
    void Trim(std::size_t bytes, std::int64_t frames);

    struct Entry {
        std::optional<Canvas::Page> page;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
        bool fromFile = false;
    };

    /// The image that `Prefetch` read for `texture`, if any, or else one read now.
    SdlPtr<SDL_Surface> Read(const Texture& texture);

    Canvas& canvas;
    std::size_t budget;
    std::unordered_map<std::uint64_t, Entry> entries;
    /// Read by `Prefetch`, and not yet handed to the canvas.
    std::unordered_map<std::uint64_t, ImageRead> readAhead;
    std::int64_t frame = 0;
    float density = 1;
    std::int64_t reads = 0;
};

/// A texture as a 32-bit ARGB image: its file, read now and shrunk to `density` of its size, or a view of the pixels
/// that it keeps. Throws if it cannot.
SdlPtr<SDL_Surface> ImageOf(const Texture& texture, float density = 1);
/// Reads the images of `textures` on as many threads as there are cores, files shrunk to `density`, and hands each to
/// `take`, on this thread, as soon as it is read: `take(index in textures, image)`. Returns once all have been taken.
void ReadImages(std::span<const Texture* const> textures, const std::function<void(std::size_t, ImageRead)>& take,
                float density = 1);

} // namespace engine
