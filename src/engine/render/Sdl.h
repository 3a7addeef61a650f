#pragma once

// For the engine's own sources: the game never sees SDL.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws `what`, with SDL's reason, if a call reported failure.
inline void SdlCheck(int status, const std::string& what) {
    if (status < 0) throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* SdlCheck(T* created, const std::string& what) {
    SdlCheck(created ? 0 : -1, what);
    return created;
}

} // namespace engine
