/*
 * Fills textured, tinted quads on the CPU, straight into a surface's memory. Rasterise limits the
 * clip to the target and splits each quad into two triangles for Brush::Fill. Fill walks the rows
 * and pixels whose centres lie inside a triangle, while two Gradients give the tint and texture
 * position at each centre. Paint then samples the page, tints the sample and blends it into the
 * pixel.
 */
#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Blue, green, red and alpha, in the order of a pixel's bytes.
using Channels = float __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

Bytes* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<Bytes*>(surface.pixels) + y * (surface.pitch / 4);
}

Channels Unpack(Bytes pixel) {
    return __builtin_convertvector(pixel, Channels);
}

// Texel centres lie at half positions, hence the 0.5: on a page 4 wide, u = 0.5 gives x = 1.5, an
// even mix of columns 1 and 2. Clamping repeats the border texels outside the page.
Channels Sample(const SDL_Surface& page, float u, float v) {
    const float x = std::clamp(u * page.w - 0.5f, 0.0f, page.w - 1.0f);
    const float y = std::clamp(v * page.h - 0.5f, 0.0f, page.h - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, page.w - 1);
    const auto across = [&](const Bytes* row) {
        return Unpack(row[left]) + (Unpack(row[right]) - Unpack(row[left])) * (x - left);
    };
    const Channels upper = across(RowOf(page, top));
    return upper + (across(RowOf(page, std::min(top + 1, page.h - 1))) - upper) * (y - top);
}

/// A value that varies evenly over a triangle.
struct Gradient {
    // `area` is twice the signed area, taken with the corners in this same order. Its sign cancels
    // in the slopes, so either winding works.
    Gradient(const SDL_Vertex* const (&corners)[3], float area, Channels (*valueAt)(const SDL_Vertex&))
        : origin(corners[0]->position), start(valueAt(*corners[0])) {
        const SDL_FPoint b = corners[1]->position, c = corners[2]->position;
        const Channels toB = valueAt(*corners[1]) - start, toC = valueAt(*corners[2]) - start;
        perX = (toB * (c.y - origin.y) - toC * (b.y - origin.y)) / area;
        perY = (toC * (b.x - origin.x) - toB * (c.x - origin.x)) / area;
    }

    Channels At(float x, float y) const { return start + perX * (x - origin.x) + perY * (y - origin.y); }

    SDL_FPoint origin;
    Channels start, perX, perY;
};

Channels TintOf(const SDL_Vertex& vertex) {
    return Unpack(Bytes{vertex.color.b, vertex.color.g, vertex.color.r, vertex.color.a}) / 255;
}

Channels UvOf(const SDL_Vertex& vertex) {
    return Channels{vertex.tex_coord.x, vertex.tex_coord.y};
}

/// The first pixel from `low` to `high` whose centre is not before `edge`.
int FirstPixelFrom(float edge, int low, int high) {
    // Clamped while still a float, since casting one beyond int's range is undefined. An edge at
    // 2.5 gives pixel 2, one at 2.6 gives 3.
    return static_cast<int>(std::fmin(std::fmax(std::ceil(edge - 0.5f), low), high));
}

/// Always worked out from the top down, so that the triangles on both sides of an edge agree on it to the last bit.
float EdgeAt(SDL_FPoint upper, SDL_FPoint lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

struct Brush {
    void Fill(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
        const SDL_Vertex* corners[] = {&a, &b, &c};
        std::sort(corners, corners + 3, [](auto* p, auto* q) { return p->position.y < q->position.y; });
        const SDL_FPoint top = corners[0]->position, middle = corners[1]->position, bottom = corners[2]->position;
        const float area = (middle.x - top.x) * (bottom.y - top.y) - (middle.y - top.y) * (bottom.x - top.x);
        // The gradients divide by the area, so a flat or non-finite triangle has to stop here.
        if (!std::isnormal(area)) return;
        const Gradient tint(corners, area, TintOf), uv(corners, area, UvOf);

        // The end is exclusive: a centre exactly on the bottom edge is left to the triangle below,
        // which starts there by the same rounding.
        const int endRow = FirstPixelFrom(bottom.y, clip.y, clip.y + clip.h);
        for (int row = FirstPixelFrom(top.y, clip.y, clip.y + clip.h); row < endRow; ++row) {
            const float y = row + 0.5f;
            const float longSide = EdgeAt(top, bottom, y);
            // With a flat top no row has y < middle.y, and with a flat bottom every row has, so
            // the level edge, which would divide by zero, is never chosen.
            const float shortSide = y < middle.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
            const int end = FirstPixelFrom(std::max(longSide, shortSide), clip.x, clip.x + clip.w);
            for (int x = FirstPixelFrom(std::min(longSide, shortSide), clip.x, clip.x + clip.w); x < end; ++x)
                Paint(RowOf(target, row)[x], tint.At(x + 0.5f, y), uv.At(x + 0.5f, y));
        }
    }

    void Paint(Bytes& pixel, Channels tint, Channels uv) const {
        const Channels source = page ? tint * Sample(*page, uv[0], uv[1]) : tint * 255;
        const float alpha = source[3] / 255;
        if (!(alpha > 0)) return;
        // The conversion below truncates, so 0.5 rounds to nearest. Source 200 at alpha 0.5 over
        // 100 gives 150, or 200 when additive.
        const Channels mixed = source * alpha + Unpack(pixel) * (blend == Blend::Additive ? 1 : 1 - alpha) + 0.5f;
        pixel = __builtin_convertvector(__builtin_elementwise_min(mixed, Channels{} + 255), Bytes);
        // The blend also mixed the alpha lane, so it is overwritten to keep the painted pixel
        // opaque.
        pixel[3] = 255;
    }

    SDL_Surface& target;
    SDL_Rect clip;
    const SDL_Surface* page;
    Blend blend;
};

} // namespace

void Rasterise(SDL_Surface& target, const SDL_Rect& clip, const SDL_Surface* page, Blend blend,
               std::span<const SDL_Vertex> quads) {
    const SDL_Rect whole{0, 0, target.w, target.h};
    Brush brush{target, {}, page, blend};
    // Fill trusts this clip to keep its writes inside the target.
    if (!SDL_IntersectRect(&clip, &whole, &brush.clip)) return;
    for (std::size_t i = 0; i + 3 < quads.size(); i += 4) {
        brush.Fill(quads[i], quads[i + 1], quads[i + 2]);
        brush.Fill(quads[i], quads[i + 2], quads[i + 3]);
    }
}

} // namespace engine
