#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// Where the image's top left corner lies: right of the pen, and above the baseline.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;

    /// The same shape grown by `radius` pixels all round, with round corners.
    GlyphImage Outlined(float radius) const;
};

/// One regional face of the game's typeface. All have the same characters, but draw the Han ones as their region does.
class Font {
public:
    /// In the order of the font file's faces.
    enum class Region { Japan, Korea, China, Taiwan };

    struct Metrics {
        /// As a share of the font size, so that no measure depends on the pixel density.
        float advance = 0;
        bool provided = false;
    };

    /// The game's typeface, among the system's fonts.
    static constexpr const char* kTypeface = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    /// The face for the current language. Throws if the typeface is not installed.
    static Font& Current();

    explicit Font(Region region) : region(region) {}

    Region FaceRegion() const { return region; }
    const Metrics& Measure(char32_t character);
    GlyphImage Rasterise(char32_t character, int pixelSize);

private:
    struct Closer {
        void operator()(_TTF_Font* face) const;
    };

    _TTF_Font* FaceAt(int pixelSize);

    Region region;
    std::unique_ptr<_TTF_Font, Closer> face;
    int faceSize = 0;
    std::unordered_map<char32_t, Metrics> metrics;
};

} // namespace engine
