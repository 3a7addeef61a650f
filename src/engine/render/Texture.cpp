/*
 * Keeps a picture either as a file that is read on demand or in memory, as colours or as ink
 * coverage. Whichever of the two pixel vectors is filled settles the form: Read widens ink to
 * colours, while each Write accepts only its own form. Written areas gather in one rectangle until
 * TakeChanges hands it over and clears it.
 */
#include "engine/render/Texture.h"

#include "engine/core/PlainFile.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t kClearWhite = 0x00ffffff;
/// Far above any page of the bake.
constexpr std::uintmax_t kMostFileBytes = 256 << 20;

// The smallest rectangle around both, which may take in pixels that neither covers: {0, 0, 4, 4}
// and {10, 2, 3, 5} give {0, 0, 13, 7}.
PixelRect Enclose(PixelRect a, PixelRect b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

template <class Pixel>
void CopyInto(std::vector<Pixel>& page, int width, PixelRect area, const Pixel* source, int stride) {
    // The vector is empty for a picture of the other form and for one in a file. Throwing here
    // leaves the recorded changes as they were.
    if (page.empty()) throw std::logic_error("a picture is written in the form it is kept in");
    for (int row = 0; row < area.height; ++row)
        std::copy_n(source + row * stride, area.width, page.begin() + (area.y + row) * width + area.x);
}

} // namespace

Texture::Texture(std::filesystem::path png) : path(std::move(png)) {}

// `path` is declared before `baked`, so it is copied before `png` is moved from.
Texture::Texture(BakedFile png) : path(png.path), baked(std::move(png)) {}

std::string Texture::ReadFile() const {
    return baked ? ReadBaked(*baked) : ReadWholePlainFile(path, kMostFileBytes);
}

Texture::Texture(int width, int height, std::vector<std::uint32_t> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> coverage)
    : width(width), height(height), coverage(std::move(coverage)) {}

void Texture::Read(PixelRect area, std::uint32_t* out, int stride) const {
    for (int row = 0; row < area.height; ++row) {
        const std::size_t from = static_cast<std::size_t>(area.y + row) * width + area.x;
        std::uint32_t* to = out + static_cast<std::size_t>(row) * stride;
        // Coverage becomes the alpha of white: 0x80 turns into 0x80ffffff.
        if (IsInk())
            std::transform(&coverage[from], &coverage[from] + area.width, to,
                           [](std::uint32_t alpha) { return alpha << 24 | kClearWhite; });
        else
            std::copy_n(&pixels[from], area.width, to);
    }
}

void Texture::Write(PixelRect area, const std::uint32_t* source, int stride) {
    CopyInto(pixels, width, area, source, stride);
    Changed(area);
}

void Texture::Write(PixelRect area, const std::uint8_t* source, int stride) {
    CopyInto(coverage, width, area, source, stride);
    Changed(area);
}

void Texture::Changed(PixelRect area) {
    changes = Enclose(changes.value_or(area), area);
}

std::optional<PixelRect> Texture::TakeChanges() {
    return std::exchange(changes, std::nullopt);
}

} // namespace engine
