#include "engine/text/Font.h"

#include "engine/core/PlainFile.h"
#include "engine/render/Sdl.h"
#include "engine/services/Localization.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The typeface's own grid: at this size every advance is a whole number of pixels.
constexpr int kMeasuringSize = 1000;

Font::Region RegionOf(std::string_view locale) {
    if (locale == "zh_Hans") return Font::Region::China;
    if (locale == "zh_Hant") return Font::Region::Taiwan;
    if (locale == "ko") return Font::Region::Korea;
    // This face also has the narrow quotation marks that the European languages need.
    return Font::Region::Japan;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

SDL_Rect InkedArea(const SDL_Surface& surface) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

bool IsDeepInside(const GlyphImage& image, int x, int y) {
    if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) return false;
    const std::uint8_t* pixel = &image.coverage[y * image.width + x];
    return (pixel[0] & pixel[-1] & pixel[1] & pixel[-image.width] & pixel[image.width]) == 255;
}

/// Roman numerals are written with a bar, which must stand as tall as the letters beside it.
char32_t AsDrawn(char32_t character) {
    return character == U'|' ? U'I' : character;
}

} // namespace

GlyphImage GlyphImage::Outlined(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    const int span = 2 * reach + 1;
    GlyphImage grown{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);

    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));

    // Every pixel on the shape's edge stamps the disc. Its coverage says how far out the edge lies within the pixel,
    // and widens the disc by as much, which keeps the outline as smooth as the glyph.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int ink = coverage[y * width + x];
            std::uint8_t* corner = &grown.coverage[y * grown.width + x];
            if (IsDeepInside(*this, x, y)) {
                corner[reach * grown.width + reach] = 255;
            } else if (ink > 0) {
                for (int row = 0; row < span; ++row, corner += grown.width)
                    for (int i = 0; i < span; ++i)
                        corner[i] = std::clamp<int>(disc[row * span + i] + ink, corner[i], 255);
            }
        }
    }
    return grown;
}

Font& Font::Current() {
    static Font faces[] = {Font(Region::Japan), Font(Region::Korea), Font(Region::China), Font(Region::Taiwan)};
    return faces[static_cast<int>(RegionOf(Localization::Locale()))];
}

const Font::Metrics& Font::Measure(char32_t character) {
    character = AsDrawn(character);
    if (const auto known = metrics.find(character); known != metrics.end()) return known->second;
    TTF_Font* measuring = FaceAt(kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return metrics[character] = {static_cast<float>(advance) / kMeasuringSize,
                                 TTF_GlyphIsProvided32(measuring, character) != 0};
}

GlyphImage Font::Rasterise(char32_t character, int pixelSize) {
    character = AsDrawn(character);
    TTF_Font* sized = FaceAt(pixelSize);
    const SdlPtr<SDL_Surface> line(TTF_RenderGlyph32_Blended(sized, character, {255, 255, 255, 255}));
    if (!line) return {};

    // The glyph comes on a whole line, moved right if it reaches back behind the pen.
    int leftBearing = 0;
    TTF_GlyphMetrics32(sized, character, &leftBearing, nullptr, nullptr, nullptr, nullptr);
    const SDL_Rect ink = InkedArea(*line);
    GlyphImage image{ink.w, ink.h, ink.x + std::min(leftBearing, 0), TTF_FontAscent(sized) - ink.y};
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) image.coverage.push_back(AlphaAt(*line, ink.x + x, ink.y + y));
    return image;
}

void Font::Closer::operator()(TTF_Font* face) const {
    TTF_CloseFont(face);
}

TTF_Font* Font::FaceAt(int pixelSize) {
    if (!face) {
        constexpr std::string_view kCannotOpen = "the typeface cannot be opened (is fonts-noto-cjk installed?)";
        // Read only as a regular file: opening a pipe in its place would wait for a writer for ever.
        if (const std::string problem = PlainFileProblem(kTypeface); !problem.empty())
            throw std::runtime_error(fmt::format("{}: {} {}", kCannotOpen, kTypeface, problem));
        if (!TTF_WasInit()) SdlCheck(TTF_Init(), "cannot start the font library");
        face.reset(
            SdlCheck(TTF_OpenFontIndex(kTypeface, pixelSize, static_cast<long>(region)), std::string(kCannotOpen)));
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    } else if (faceSize != pixelSize) {
        TTF_SetFontSize(face.get(), pixelSize);
    }
    faceSize = pixelSize;
    return face.get();
}

} // namespace engine
