#pragma once

#include "engine/render/Canvas.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

struct PixelRect;

/// A few rows of a page being read, as 32-bit ARGB: `rows` rows from `top`, of a page `width` by `height`. Or, if
/// `error` is set, what stopped the reading; no rows of that page follow.
struct PageRows {
    int width = 0;
    int height = 0;
    int top = 0;
    int rows = 0;
    std::vector<std::uint32_t> pixels;
    std::exception_ptr error;

    bool Last() const { return error || top + rows == height; }
};

/// A canvas's copies of the textures that it has painted from lately.
class PageCache {
public:
    /// Above this, pages that earlier scenes drew are dropped first, then the scene's own that have been out of sight
    /// longest, though not within the time of a turn; above an eighth more, they go after a second. Under it, only
    /// pages that the scene has not drawn go, once unseen for long.
    static constexpr std::size_t kBudgetBytes = 64 << 20;

    explicit PageCache(Canvas& canvas, std::size_t budget = kBudgetBytes) : canvas(canvas), budget(budget) {}

    /// The up-to-date copy of `texture`; null if it cannot be loaded, after one fault in the log, or for a page of the
    /// bake that is not as it was baked, a report of the damage.
    const Canvas::Page* Get(Texture& texture);
    /// Counts `textures`, which the frame draws, as seen. Reads the files of those that it holds no copy of, side by
    /// side on worker threads, and writes their rows into their copies here as they come, so that a frame which needs
    /// several new pages waits for little more than the slowest.
    void Prefetch(std::span<Texture* const> textures);
    /// Pages read from files are kept at this share of their width and height, at most 1: as dense as the display
    /// shows them, and no denser. A change drops those loaded at another.
    void SetDensity(float share);
    /// Ages the pages, and drops those that have been idle for long, or for a while if there are too many.
    void NextFrame();
    /// A new scene shows from the next frame on: the pages that it draws are its own from then. Those of earlier scenes
    /// go, those used least lately first, until the rest fit the budget, and go first when a new page needs room.
    void BeginScene();
    /// Drops the pages last used more than this many frames ago.
    void ReleaseIdle(std::int64_t frames);
    /// Drops pages that the last frame did not draw, those used least lately first, until the rest fit the budget.
    void TrimToBudget() { Trim(budget, 0); }
    std::size_t Size() const { return entries.size(); }
    std::size_t Bytes() const;
    /// How many pages have been read from their files or pixels so far.
    std::int64_t Reads() const { return reads; }

private:
    struct Entry {
        std::optional<Canvas::Page> page;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
        bool fromFile = false;
    };

    /// Drops pages of earlier scenes, and those idle for more than `frames`, those used least lately first, until the
    /// rest fit in `bytes`.
    void Trim(std::size_t bytes, std::int64_t frames);
    /// Makes the copy of a texture that it holds none of.
    void Load(Texture& texture, Entry& entry);
    /// Writes rows read from a file into its copy, which the first of them makes.
    void Take(Entry& entry, const PageRows& rows);
    /// Makes the copy, once pages that the frame does not draw have made room for it as they would in the next.
    void Make(Entry& entry, int width, int height);
    /// Tells why the file of a page could not be read, and forgets what was read of it.
    static void Failed(Entry& entry, const std::filesystem::path& file, const std::exception& error);
    /// Copies `area` of a picture kept in memory to its copy.
    void Update(const Texture& texture, Canvas::Page& page, PixelRect area);

    Canvas& canvas;
    std::size_t budget;
    std::unordered_map<std::uint64_t, Entry> entries;
    /// Where ink is turned into colours, a few rows at a time, on its way to the canvas.
    std::vector<std::uint32_t> staging;
    std::int64_t frame = 0;
    /// The frame that the scene began with.
    std::int64_t sceneStart = 0;
    float density = 1;
    std::int64_t reads = 0;
};

/// Reads the PNG file of a texture a few rows at a time, shrunk to `density` of its width and height (rounded up, and
/// at most the whole), and hands each batch to `take`, which may keep its pixels. So the whole picture is never held,
/// unless `take` keeps it. A page of the bake is proven before any row of it is decoded. Throws if the file cannot be
/// read, a BakedFileError if a baked one is not as it was baked.
void ReadPage(const Texture& file, float density, const std::function<void(PageRows&)>& take);
/// `ReadPage` for each of `files`, side by side on as many threads as there are cores. Hands their rows, or what
/// stopped them, to `take(index in files, rows)` on this thread as they come, and returns once all are read.
void ReadPages(std::span<const Texture* const> files, float density,
               const std::function<void(std::size_t, PageRows&)>& take);
/// A texture as a 32-bit ARGB image: its file, read now and shrunk to `density` of its size, a view of the colours
/// that it keeps, or its ink in colour. Throws if it cannot.
SdlPtr<SDL_Surface> ImageOf(const Texture& texture, float density = 1);

} // namespace engine
