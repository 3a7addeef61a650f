#include "engine/render/PageCache.h"

#include "engine/core/Log.h"
#include "engine/render/Shrink.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// Long enough that an effect which plays once a turn is not read from disk each time.
constexpr int kIdleFrames = 20 * 60;
/// Over the budget, a page goes early, though not within the time of a turn: a battle's effects stay loaded. Far over
/// it, as when screens that cover each other open in quick succession, it goes sooner.
constexpr int kIdleFramesOverBudget = 8 * 60;
constexpr int kIdleFramesFarOverBudget = 60;

SdlPtr<SDL_Surface> ViewOf(const Texture& texture) {
    auto* pixels = const_cast<std::uint32_t*>(texture.Pixels().data());
    return SdlPtr<SDL_Surface>(
        SdlCheck(SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.Width(), texture.Height(), 32, texture.Width() * 4,
                                                    SDL_PIXELFORMAT_ARGB8888),
                 "cannot make an image"));
}

/// Rounded up, so that no sprite loses more than the display shows.
SdlPtr<SDL_Surface> ShrinkTo(SdlPtr<SDL_Surface> image, float share) {
    const auto scaled = [share](int pixels) { return std::max(1, static_cast<int>(std::ceil(pixels * share))); };
    return Shrink(*image, scaled(image->w), scaled(image->h));
}

} // namespace

SdlPtr<SDL_Surface> ImageOf(const Texture& texture) {
    if (texture.Path().empty()) return ViewOf(texture);
    const SdlPtr<SDL_Surface> file(SdlCheck(IMG_Load(texture.Path().c_str()), "cannot read it"));
    return SdlPtr<SDL_Surface>(
        SdlCheck(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), "cannot convert it"));
}

const Canvas::Page* PageCache::Get(Texture& texture) {
    const bool isNew = !entries.contains(texture.Id());
    Entry& entry = entries[texture.Id()];
    entry.lastUsed = frame;
    const std::optional<PixelRect> changes = texture.TakeChanges();
    if (isNew) {
        ++reads;
        Guarded("texture " + texture.Path().string(), [&] {
            SdlPtr<SDL_Surface> image = ImageOf(texture);
            entry.fromFile = !texture.Path().empty();
            if (entry.fromFile && density < 1) image = ShrinkTo(std::move(image), density);
            entry.bytes = static_cast<std::size_t>(image->pitch) * image->h;
            entry.page = canvas.MakePage(std::move(image));
        });
    } else if (changes && entry.page && entry.page->onCard) {
        const SDL_Rect area{changes->x, changes->y, changes->width, changes->height};
        SDL_UpdateTexture(entry.page->onCard.get(), &area, &texture.Pixels()[area.y * texture.Width() + area.x],
                          texture.Width() * 4);
    }
    return entry.page ? &*entry.page : nullptr;
}

void PageCache::SetDensity(float share) {
    share = std::min(share, 1.0f);
    if (share == density) return;
    density = share;
    std::erase_if(entries, [](const auto& entry) { return entry.second.fromFile; });
}

void PageCache::NextFrame() {
    ++frame;
    ReleaseIdle(kIdleFrames);
    Trim(budget, kIdleFramesOverBudget);
    Trim(budget / 8 * 9, kIdleFramesFarOverBudget);
}

void PageCache::ReleaseIdle(std::int64_t frames) {
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > frames; });
}

void PageCache::Trim(std::size_t most, std::int64_t frames) {
    std::size_t bytes = Bytes();
    if (bytes <= most) return;
    std::vector<std::pair<std::int64_t, std::uint64_t>> idle;
    for (const auto& [id, entry] : entries)
        if (frame - entry.lastUsed > frames) idle.emplace_back(entry.lastUsed, id);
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
