/*
 * Decodes picture bytes into a texture and draws a texture over the whole of a widget's box.
 * Decoding goes through an SDL surface in a fixed pixel format, and each failure on the way gives
 * null.
 */
#include "engine/ui/Picture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sdl.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

namespace engine {

std::shared_ptr<Texture> DecodePicture(std::string_view bytes) {
    const auto close = [](SDL_RWops* stream) { SDL_RWclose(stream); };
    // The stream reads the caller's bytes in place. Empty input gives no stream, and so null.
    const std::unique_ptr<SDL_RWops, decltype(close)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream || !(IMG_isJPG(stream.get()) || IMG_isPNG(stream.get()))) return nullptr;
    // False leaves closing to `stream`, which would otherwise close it twice.
    const SdlPtr<SDL_Surface> decoded(IMG_Load_RW(stream.get(), false));
    if (!decoded) return nullptr;
    const SdlPtr<SDL_Surface> argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint32_t*>(argb->pixels);
    return std::make_shared<Texture>(argb->w, argb->h, std::vector(pixels, pixels + size_t(argb->w) * argb->h));
}

// The texture must not be null, though `DecodePicture` can return null, so check its result first.
void Picture::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    SetSize({texture->Width(), texture->Height()});
}

void Picture::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    if (!texture) return;
    const Rect box = Box();
    const auto corner = [&](float right, float up) {
        // Texture rows run downwards, so the bottom left corner takes v = 1.
        return Vertex{toScreen.Apply(box.min + box.Size() * Vec2(right, up)), {right, 1 - up}, tint};
    };
    list.AddQuad(texture.get(), Blend::Normal, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace engine
