#include "engine/render/PageCache.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

namespace engine {
namespace {

/// Long enough that an effect which plays once a turn is not read from disk each time.
constexpr int kIdleFrames = 20 * 60;

} // namespace

SDL_Texture* PageCache::Get(Texture& texture) {
    const auto [entry, isNew] = pages.try_emplace(texture.Id());
    Page& page = entry->second;
    page.lastDrawn = frame;
    const std::optional<PixelRect> changes = texture.TakeChanges();
    if (isNew) {
        page.copy = Load(texture);
    } else if (changes && page.copy) {
        const SDL_Rect area{changes->x, changes->y, changes->width, changes->height};
        SDL_UpdateTexture(page.copy.get(), &area, &texture.Pixels()[area.y * texture.Width() + area.x],
                          texture.Width() * 4);
    }
    return page.copy.get();
}

void PageCache::NextFrame() {
    ++frame;
    ReleaseIdle(kIdleFrames);
}

void PageCache::ReleaseIdle(std::int64_t frames) {
    std::erase_if(pages, [&](const auto& entry) { return frame - entry.second.lastDrawn > frames; });
}

SdlPtr<SDL_Texture> PageCache::Load(Texture& texture) {
    try {
        if (texture.Path().empty())
            return Upload(texture.Width(), texture.Height(), texture.Pixels().data(), texture.Width() * 4);
        SdlPtr<SDL_Surface> image(SdlCheck(IMG_Load(texture.Path().c_str()), "cannot read it"));
        image.reset(SdlCheck(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0), "cannot convert it"));
        return Upload(image->w, image->h, image->pixels, image->pitch);
    } catch (const std::runtime_error& error) {
        Log::Fault("Texture " + texture.Path().string() + ": " + error.what());
        return nullptr;
    }
}

SdlPtr<SDL_Texture> PageCache::Upload(int width, int height, const void* pixels, int pitch) {
    SdlPtr<SDL_Texture> copy(
        SdlCheck(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
                 "cannot upload it"));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(copy.get(), nullptr, pixels, pitch);
    return copy;
}

} // namespace engine
