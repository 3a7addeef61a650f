#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

PixelRect Enclose(PixelRect a, PixelRect b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

} // namespace

Texture::Texture(std::filesystem::path png) : path(std::move(png)) {}

Texture::Texture(int width, int height, std::vector<std::uint32_t> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {}

void Texture::Write(PixelRect area, const std::uint32_t* source, int stride) {
    for (int row = 0; row < area.height; ++row)
        std::copy_n(source + row * stride, area.width, pixels.begin() + (area.y + row) * width + area.x);
    changes = Enclose(changes.value_or(area), area);
}

std::optional<PixelRect> Texture::TakeChanges() {
    return std::exchange(changes, std::nullopt);
}

} // namespace engine
