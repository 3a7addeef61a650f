#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels; y runs down.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, transparent to begin with.
class Image {
public:
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    static Image FromSvg(std::string_view svg, int width, int height);
    static Image FromPng(std::string_view png);
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// The smallest area that holds everything visible and a clear pixel round it, where there is room for one.
    Area VisibleArea() const;
    /// The largest rectangle of pixels that are fully covered, less `inset` on each side that is not the picture's
    /// edge, so that filtering near its rim reads only covered pixels. Empty if there is none so large.
    Area OpaqueCore(int inset) const;
    /// Bands of rows across `area`, each as narrow as the pixels that show in it or within `reach` of it, and at
    /// most `most` of them: what must be painted of the picture. Empty if that saves too little to be worth it.
    std::vector<Area> VisibleStrips(const Area& area, int reach, std::size_t most) const;
    Image Cropped(const Area& area) const;

    /// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void BleedColor();

    /// Draws `sprite` with its corner at (x, y), inside a border that repeats its edges or wraps round.
    void Paste(const Image& sprite, int x, int y, int border, bool wrap);

private:
    int width, height;
    std::vector<Pixel> pixels;
};

} // namespace bake
