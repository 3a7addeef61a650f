#pragma once

#include "engine/render/Canvas.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

/// A canvas's copies of the textures that it has painted from lately.
class PageCache {
public:
    /// Above this, pages that have been out of sight longest are dropped first, though not within the time of a turn;
    /// above an eighth more, they go after a second.
    static constexpr std::size_t kBudgetBytes = 64 << 20;

    explicit PageCache(Canvas& canvas, std::size_t budget = kBudgetBytes) : canvas(canvas), budget(budget) {}

    /// The up-to-date copy of `texture`; null, after one fault in the log, if it cannot be loaded.
    const Canvas::Page* Get(Texture& texture);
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

    Canvas& canvas;
    std::size_t budget;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::int64_t frame = 0;
    float density = 1;
    std::int64_t reads = 0;
};

/// A texture as a 32-bit ARGB image: its file, read now, or a view of the pixels that it keeps. Throws if it cannot.
SdlPtr<SDL_Surface> ImageOf(const Texture& texture);

} // namespace engine
