#include "engine/render/PageCache.h"

#include "engine/core/BakedFile.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"
#include "engine/render/Shrink.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// A page that no scene since has drawn goes once unseen for this long.
constexpr int kIdleFrames = 20 * 60;
/// Over the budget, pages of earlier scenes go first; then the scene's own, though not within the time of a turn, so
/// that a battle's effects stay loaded. Far over it, as when screens that cover each other open in quick succession,
/// they go sooner.
constexpr int kIdleFramesOverBudget = 8 * 60;
constexpr int kIdleFramesFarOverBudget = 60;
/// Rows travel in batches of about this many pixels, a quarter of a megabyte: small beside a page, and few enough that
/// handing them on costs little.
constexpr int kBatchPixels = 64 * 1024;
/// Batches read ahead of the canvas, at most: a quarter of a page of 2048 by 2048. Enough that readers seldom wait for
/// the main thread, and little beside the pages themselves.
constexpr std::size_t kMostBatchesWaiting = 16;

int RowsPerBatch(int width) {
    return std::max(1, kBatchPixels / std::max(width, 1));
}

SdlPtr<SDL_Surface> ViewOf(const Texture& texture) {
    auto* pixels = const_cast<std::uint32_t*>(texture.Pixels().data());
    return SdlPtr<SDL_Surface>(
        SdlCheck(SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.Width(), texture.Height(), 32, texture.Width() * 4,
                                                    SDL_PIXELFORMAT_ARGB8888),
                 "cannot make an image"));
}

SdlPtr<SDL_Surface> MakeImage(int width, int height) {
    return SdlPtr<SDL_Surface>(SdlCheck(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                                        "cannot make an image"));
}

std::uint32_t* RowOf(SDL_Surface& image, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(image.pixels) + y * image.pitch);
}

/// ReadPage's own work.
void ReadRows(const Texture& file, float density, const std::function<void(PageRows&)>& take);

} // namespace

void ReadPage(const Texture& file, float density, const std::function<void(PageRows&)>& take) {
    try {
        ReadRows(file, density, take);
    } catch (const PngError& error) {
        if (!file.IsBaked()) throw;
        // The bytes were proven to be those baked, so the bake made them so: the page cannot be shown, as one missing
        // cannot.
        throw BakedFileError(file.Path(), "cannot be decoded: " + error.Reason());
    }
}

namespace {

void ReadRows(const Texture& file, float density, const std::function<void(PageRows&)>& take) {
    PngReader png(file.ReadFile());
    // Rounded up, so that no sprite loses more than the display shows.
    const auto scaled = [&](int pixels) {
        return std::clamp(static_cast<int>(std::ceil(pixels * density)), 1, pixels);
    };
    PageRows batch{.width = scaled(png.Width()), .height = scaled(png.Height())};
    std::optional<RowShrinker> shrinker;
    std::vector<std::uint32_t> source;
    if (batch.width < png.Width() || batch.height < png.Height()) {
        shrinker.emplace(png.Width(), png.Height(), batch.width, batch.height);
        source.resize(png.Width());
    }

    const int rowsPerBatch = RowsPerBatch(batch.width);
    const auto row = [&] { return &batch.pixels[static_cast<std::size_t>(batch.rows) * batch.width]; };
    for (int y = 0; y < png.Height(); ++y) {
        // `take` may have kept the last batch's pixels.
        if (batch.rows == 0) batch.pixels.resize(static_cast<std::size_t>(rowsPerBatch) * batch.width);
        if (!shrinker) {
            png.ReadRow(row());
        } else {
            png.ReadRow(source.data());
            const std::uint32_t* shrunk = shrinker->Add(source.data());
            if (!shrunk) continue;
            std::copy_n(shrunk, batch.width, row());
        }
        if (++batch.rows < rowsPerBatch && batch.top + batch.rows < batch.height) continue;
        batch.pixels.resize(static_cast<std::size_t>(batch.rows) * batch.width);
        take(batch);
        batch.top += batch.rows;
        batch.rows = 0;
    }
}

} // namespace

void ReadPages(std::span<const Texture* const> files, float density,
               const std::function<void(std::size_t, PageRows&)>& take) {
    const std::size_t threads = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u), files.size());
    std::mutex mutex;
    std::condition_variable arrived, room;
    // Guarded by the mutex.
    std::deque<std::pair<std::size_t, PageRows>> waiting;
    bool abandoned = false;

    std::atomic<std::size_t> next = 0;
    const auto hand = [&](std::size_t index, PageRows& rows) {
        std::unique_lock lock(mutex);
        room.wait(lock, [&] { return abandoned || waiting.size() < kMostBatchesWaiting; });
        if (abandoned) return;
        waiting.emplace_back(index, std::move(rows));
        arrived.notify_one();
    };
    const auto readWhatIsLeft = [&] {
        for (std::size_t index; (index = next++) < files.size();) {
            try {
                ReadPage(*files[index], density, [&](PageRows& rows) { hand(index, rows); });
            } catch (...) {
                PageRows failure{.error = std::current_exception()};
                hand(index, failure);
            }
        }
    };

    // Declared last, so that they are joined before what they share goes.
    std::vector<std::jthread> readers;
    for (std::size_t reader = 0; reader < threads; ++reader) readers.emplace_back(readWhatIsLeft);
    const auto abandon = [&] {
        next = files.size();
        const std::scoped_lock lock(mutex);
        abandoned = true;
        room.notify_all();
    };
    try {
        for (std::size_t done = 0; done < files.size();) {
            std::deque<std::pair<std::size_t, PageRows>> arrivals;
            {
                std::unique_lock lock(mutex);
                arrived.wait(lock, [&] { return !waiting.empty(); });
                arrivals.swap(waiting);
                room.notify_all();
            }
            for (auto& [index, rows] : arrivals) {
                take(index, rows);
                done += rows.Last();
            }
        }
    } catch (...) {
        abandon();
        throw;
    }
}

SdlPtr<SDL_Surface> ImageOf(const Texture& texture, float density) {
    if (!texture.Path().empty()) {
        SdlPtr<SDL_Surface> image;
        ReadPage(texture, density, [&](PageRows& rows) {
            if (!image) image = MakeImage(rows.width, rows.height);
            for (int y = 0; y < rows.rows; ++y)
                std::copy_n(&rows.pixels[static_cast<std::size_t>(y) * rows.width], rows.width,
                            RowOf(*image, rows.top + y));
        });
        return image;
    }
    if (!texture.IsInk()) return ViewOf(texture);
    SdlPtr<SDL_Surface> image = MakeImage(texture.Width(), texture.Height());
    texture.Read({0, 0, texture.Width(), texture.Height()}, RowOf(*image, 0), image->pitch / 4);
    return image;
}

const Canvas::Page* PageCache::Get(Texture& texture) {
    const auto [found, isNew] = entries.try_emplace(texture.Id());
    Entry& entry = found->second;
    entry.lastUsed = frame;
    const std::optional<PixelRect> changes = texture.TakeChanges();
    if (isNew) {
        Load(texture, entry);
    } else if (changes && entry.page) {
        Guarded("texture", [&] { Update(texture, *entry.page, *changes); });
    }
    return entry.page ? &*entry.page : nullptr;
}

void PageCache::Load(Texture& texture, Entry& entry) {
    ++reads;
    entry.fromFile = !texture.Path().empty();
    try {
        if (entry.fromFile) {
            ReadPage(texture, density, [&](PageRows& rows) { Take(entry, rows); });
        } else {
            Make(entry, texture.Width(), texture.Height());
            Update(texture, *entry.page, {0, 0, texture.Width(), texture.Height()});
        }
    } catch (const std::exception& error) {
        Failed(entry, texture.Path(), error);
    }
}

void PageCache::Failed(Entry& entry, const std::filesystem::path& file, const std::exception& error) {
    entry.page.reset();
    entry.bytes = 0;
    if (!dynamic_cast<const BakedFileError*>(&error))
        return Log::Fault("texture " + file.string() + ": " + error.what());
    Log::Error(std::string("A page of the bake is not as it was baked: ") + error.what());
    BakeDamage::Report("pictures", error.what());
}

void PageCache::Take(Entry& entry, const PageRows& rows) {
    if (!entry.page) Make(entry, rows.width, rows.height);
    canvas.Write(*entry.page, {0, rows.top, rows.width, rows.rows}, rows.pixels.data(), rows.width * 4);
}

void PageCache::Make(Entry& entry, int width, int height) {
    // So that pages of a scene that has just gone, or of a screen that has just closed, never lie beside all of
    // those that take their place.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    const std::size_t farOver = budget / 8 * 9;
    Trim(bytes < farOver ? farOver - bytes : 0, kIdleFramesFarOverBudget);
    entry.page = canvas.MakePage(width, height);
    entry.bytes = bytes;
}

void PageCache::Update(const Texture& texture, Canvas::Page& page, PixelRect area) {
    if (!texture.IsInk()) {
        const std::uint32_t* first = &texture.Pixels()[static_cast<std::size_t>(area.y) * texture.Width() + area.x];
        canvas.Write(page, {area.x, area.y, area.width, area.height}, first, texture.Width() * 4);
        return;
    }
    const int rowsPerBatch = RowsPerBatch(area.width);
    staging.resize(static_cast<std::size_t>(rowsPerBatch) * area.width);
    for (int top = area.y; top < area.y + area.height; top += rowsPerBatch) {
        const int rows = std::min(rowsPerBatch, area.y + area.height - top);
        texture.Read({area.x, top, area.width, rows}, staging.data(), area.width);
        canvas.Write(page, {area.x, top, area.width, rows}, staging.data(), area.width * 4);
    }
}

void PageCache::Prefetch(std::span<Texture* const> textures) {
    // Those already held that the frame draws are seen now, so that new ones make room only at others' cost.
    std::vector<const Texture*> files; // Most frames find none, and allocate nothing.
    for (Texture* texture : textures) {
        if (!texture) continue;
        if (const auto held = entries.find(texture->Id()); held != entries.end())
            held->second.lastUsed = frame;
        else if (!texture->Path().empty() && std::ranges::find(files, texture) == files.end())
            files.push_back(texture);
    }
    // A single page is read as well where it is drawn.
    if (files.size() < 2) return;

    std::vector<Entry*> copies;
    for (const Texture* file : files) {
        Entry& entry = entries[file->Id()];
        entry.lastUsed = frame;
        entry.fromFile = true;
        copies.push_back(&entry);
        ++reads;
    }
    // Each page goes to the canvas a few rows at a time as they are read, while the others are still being read.
    std::vector<bool> failed(files.size());
    ReadPages(files, density, [&](std::size_t index, PageRows& rows) {
        Entry& entry = *copies[index];
        if (failed[index]) return;
        try {
            if (rows.error) std::rethrow_exception(rows.error);
            Take(entry, rows);
        } catch (const std::exception& error) {
            failed[index] = true;
            Failed(entry, files[index]->Path(), error);
        }
    });
}

void PageCache::SetDensity(float share) {
    share = std::min(share, 1.0f);
    if (share == density) return;
    density = share;
    std::erase_if(entries, [](const auto& entry) { return entry.second.fromFile; });
}

void PageCache::NextFrame() {
    ++frame;
    // Those that the scene has drawn stay while it lasts, unseen or not: it may well need them again.
    std::erase_if(entries, [&](const auto& entry) {
        return entry.second.lastUsed < sceneStart && frame - entry.second.lastUsed > kIdleFrames;
    });
    Trim(budget, kIdleFramesOverBudget);
    Trim(budget / 8 * 9, kIdleFramesFarOverBudget);
}

void PageCache::BeginScene() {
    sceneStart = frame + 1;
    TrimToBudget();
}

void PageCache::ReleaseIdle(std::int64_t frames) {
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > frames; });
}

void PageCache::Trim(std::size_t most, std::int64_t frames) {
    std::size_t bytes = Bytes();
    if (bytes <= most) return;
    // Those seen least lately first, which puts earlier scenes' before the scene's own.
    std::vector<std::pair<std::int64_t, std::uint64_t>> idle;
    for (const auto& [id, entry] : entries)
        if (entry.lastUsed < sceneStart || frame - entry.lastUsed > frames) idle.emplace_back(entry.lastUsed, id);
    std::ranges::sort(idle);
    for (auto page = idle.begin(); page != idle.end() && bytes > most; ++page) {
        bytes -= entries[page->second].bytes;
        entries.erase(page->second);
    }
}

std::size_t PageCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : entries) bytes += entry.bytes;
    return bytes;
}

} // namespace engine
