#include "engine/render/PageCache.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

namespace engine {
namespace {

/// Long enough that an effect which plays once a turn is not read from disk each time.
constexpr int kIdleFrames = 20 * 60;

SdlPtr<SDL_Surface> ViewOf(const Texture& texture) {
    auto* pixels = const_cast<std::uint32_t*>(texture.Pixels().data());
    return SdlPtr<SDL_Surface>(
        SdlCheck(SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.Width(), texture.Height(), 32, texture.Width() * 4,
                                                    SDL_PIXELFORMAT_ARGB8888),
                 "cannot make an image"));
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
        Guarded("texture " + texture.Path().string(), [&] { entry.page = canvas.MakePage(ImageOf(texture)); });
    } else if (changes && entry.page && entry.page->onCard) {
        const SDL_Rect area{changes->x, changes->y, changes->width, changes->height};
        SDL_UpdateTexture(entry.page->onCard.get(), &area, &texture.Pixels()[area.y * texture.Width() + area.x],
                          texture.Width() * 4);
    }
    return entry.page ? &*entry.page : nullptr;
}

void PageCache::NextFrame() {
    ++frame;
    ReleaseIdle(kIdleFrames);
}

void PageCache::ReleaseIdle(std::int64_t frames) {
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > frames; });
}

} // namespace engine
