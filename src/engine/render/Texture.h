#pragma once

#include "engine/core/BakedFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// A block of pixels, measured from the top left of its picture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A page of pixels that quads are cut from; uv (0, 0) is its top left. It costs the renderer nothing until it is
/// drawn, and the renderer lets go of it again once it has been out of sight for a while.
class Texture {
public:
    /// A PNG file, read whenever the renderer needs it.
    explicit Texture(std::filesystem::path png);
    /// A page of the bake, proven each time it is read.
    explicit Texture(BakedFile png);
    /// A picture kept in memory, as 0xAARRGGBB with straight alpha, top row first.
    Texture(int width, int height, std::vector<std::uint32_t> pixels);
    /// White ink on a clear page, kept as how much of each pixel it covers: a quarter of what colours would take.
    Texture(int width, int height, std::vector<std::uint8_t> coverage);
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    /// Unique for the whole run, unlike the address.
    std::uint64_t Id() const { return id; }
    /// Empty for a picture kept in memory.
    const std::filesystem::path& Path() const { return path; }
    /// The bytes of its file; of a page of the bake only if they are those that were baked, else a BakedFileError.
    std::string ReadFile() const;
    bool IsBaked() const { return baked.has_value(); }

    // The rest concerns pictures kept in memory only.
    int Width() const { return width; }
    int Height() const { return height; }
    /// Empty for ink.
    const std::vector<std::uint32_t>& Pixels() const { return pixels; }
    bool IsInk() const { return !coverage.empty(); }
    /// `area` as 0xAARRGGBB into `out`, whose rows lie `stride` pixels apart.
    void Read(PixelRect area, std::uint32_t* out, int stride) const;
    /// Overwrites `area` from `source`, whose rows lie `stride` pixels apart.
    void Write(PixelRect area, const std::uint32_t* source, int stride);
    /// The same for ink, from coverage.
    void Write(PixelRect area, const std::uint8_t* source, int stride);
    /// The area written since the last call, which the renderer has yet to upload.
    std::optional<PixelRect> TakeChanges();

private:
    void Changed(PixelRect area);

    static inline std::uint64_t lastId = 0;

    std::uint64_t id = ++lastId;
    std::filesystem::path path;
    std::optional<BakedFile> baked;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> coverage;
    std::optional<PixelRect> changes;
};

} // namespace engine
