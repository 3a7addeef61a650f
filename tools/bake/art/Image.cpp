/*
 * Turns SVG or PNG data into rows of RGBA pixels with straight alpha, then measures, crops and
 * pastes them. The loaders and Cropped build new pictures, the measuring methods only read, and
 * BleedColor and Paste write in place. Pixels are indexed directly, so areas and positions handed
 * in must lie inside the picture. A failure in librsvg or libpng surfaces as std::runtime_error
 * with the library's own message.
 */
#include "bake/art/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace bake {

namespace {

[[noreturn]] void Throw(GError* error) {
    // The text is copied first because clearing the error frees it; a failure that set no error
    // gets a general message.
    const std::string message = error ? error->message : "cannot be rendered";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Pixel FromCairo(uint32_t premultiplied) {
    const uint32_t alpha = premultiplied >> 24;
    // A clear pixel holds no colour to recover, and dividing by its alpha would be dividing by
    // zero.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to nearest: a stored 64 at alpha 128 gives (16320 + 64)
        // / 128 = 128. The cap keeps a channel larger than its alpha from overflowing a byte.
        return uint8_t(std::min(255u, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

} // namespace

Image Image::FromSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);

    Image image(width, height);
    // Cairo draws straight into the image's own memory, so a Pixel must stay four bytes and the
    // rows must have no gaps. Until the loop below converts them, the pixels hold Cairo's
    // premultiplied words, not r, g, b, a.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool rendered = rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both are released before the result is checked, so that a throw leaks neither and Cairo has
    // finished writing before the pixels are read.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!rendered) Throw(error);

    for (Pixel& pixel : image.pixels) pixel = FromCairo(std::bit_cast<uint32_t>(pixel));
    return image;
}

Image Image::FromPng(std::string_view png) {
    png_image codec{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&codec, png.data(), png.size())) throw std::runtime_error(codec.message);
    // Set between the two calls, this makes libpng convert whatever the file holds to the four
    // bytes of a Pixel.
    codec.format = PNG_FORMAT_RGBA;
    Image image(codec.width, codec.height);
    if (!png_image_finish_read(&codec, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(codec.message);
    return image;
}

std::string Image::ToPng() const {
    // Flat colours pack well with no row filters, and such files are also the quickest to load.
    png_image codec{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(width),
                    .height = png_uint_32(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for any content, so one write is enough; the call then puts the true length
    // in size.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(codec);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&codec, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(codec.message);
    png.resize(size);
    return png;
}

Area Image::VisibleArea() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // A wholly clear picture still yields one pixel, so that cropping to the result never makes an
    // empty image.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Right and bottom are the last visible pixels, so 2 adds the clear pixel and makes the end
    // exclusive. With columns 3 to 5 visible in a width of 10, left is 2 and the width 7 - 2 = 5.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Area Image::OpaqueCore(int inset) const {
    // Row by row, the height of the covered column that ends there; the largest rectangle under that skyline.
    std::vector<int> heights(width, 0);
    std::vector<int> rising; // Columns whose heights rise, left to right.
    Area best{0, 0, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) heights[x] = At(x, y).a == 255 ? heights[x] + 1 : 0;
        rising.clear();
        // The extra step past the last column has height 0, which closes every rectangle still
        // open in this row.
        for (int x = 0; x <= width; ++x) {
            const int here = x < width ? heights[x] : 0;
            // A column that is no lower than this one cannot reach further right, so its rectangle
            // is measured now. For heights 2, 3, 1, column 2 closes the 3 (area 3), then the 2,
            // which spans columns 0 and 1 (area 4).
            while (!rising.empty() && heights[rising.back()] >= here) {
                const int tall = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (tall * (x - left) > best.width * best.height) best = {left, y + 1 - tall, x - left, tall};
            }
            rising.push_back(x);
        }
    }
    // The picture's own edges need no inset, so a fully opaque picture keeps its whole size. A
    // core 4 wide in mid-picture with an inset of 2 shrinks to nothing and gives the empty area.
    const int left = best.x > 0 ? inset : 0, top = best.y > 0 ? inset : 0;
    const int right = best.x + best.width < width ? inset : 0, bottom = best.y + best.height < height ? inset : 0;
    const Area core{best.x + left, best.y + top, best.width - left - right, best.height - top - bottom};
    return core.width > 0 && core.height > 0 ? core : Area{0, 0, 0, 0};
}

std::vector<Area> Image::VisibleStrips(const Area& area, int reach, std::size_t most) const {
    // Rows of pixels one band high, for a start.
    constexpr int kBand = 16;
    const auto areaOf = [](const Area& a) { return static_cast<long>(a.width) * a.height; };
    std::vector<Area> strips;
    for (int top = area.y; top < area.y + area.height; top += kBand) {
        const int bottom = std::min(top + kBand, area.y + area.height);
        int left = area.x + area.width, right = area.x - 1;
        // Rows up to `reach` beyond the band count too, because filtering can carry their pixels
        // into it.
        for (int y = std::max(area.y, top - reach); y < std::min(area.y + area.height, bottom + reach); ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (At(x, y).a != 0) left = std::min(left, x), right = std::max(right, x);
        if (right < left) continue;
        left = std::max(area.x, left - reach);
        right = std::min(area.x + area.width - 1, right + reach);
        strips.push_back({left, top, right + 1 - left, bottom - top});
    }
    // Neighbours are joined where that costs least, until few are left; a gap between them counts as cost.
    const auto joined = [](const Area& a, const Area& b) {
        const int left = std::min(a.x, b.x), right = std::max(a.x + a.width, b.x + b.width);
        return Area{left, a.y, right - left, b.y + b.height - a.y};
    };
    // The pixels that joining strips i and i + 1 would paint needlessly.
    const auto waste = [&](std::size_t i) {
        return areaOf(joined(strips[i], strips[i + 1])) - areaOf(strips[i]) - areaOf(strips[i + 1]);
    };
    while (strips.size() > 1) {
        std::size_t best = 0;
        for (std::size_t i = 1; i + 1 < strips.size(); ++i)
            if (waste(i) < waste(best)) best = i;
        // Joining more than a little is only for keeping the count down.
        const long cost = waste(best);
        // Above the limit the cheapest pair is joined whatever it costs. Below it, strips 16 high
        // and 100 and 90 wide with one left edge waste 160 of 3200, under the limit of 200, and
        // are joined; at 80 wide the waste is 320 and they stay apart.
        if (strips.size() <= most && cost > areaOf(joined(strips[best], strips[best + 1])) / 16) break;
        strips[best] = joined(strips[best], strips[best + 1]);
        strips.erase(strips.begin() + static_cast<long>(best) + 1);
    }
    long painted = 0;
    for (const Area& strip : strips) painted += areaOf(strip);
    if (painted > areaOf(area) * 4 / 5) return {};
    return strips;
}

Image Image::Cropped(const Area& area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&pixels[size_t(area.y + y) * width + area.x], area.width, &part.At(0, y));
    return part;
}

void Image::BleedColor() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) continue;
            Pixel strongest;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX)
                    if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
            // Alpha stays 0, so a pixel filled here is never a source for the next one: colour
            // spreads by exactly one pixel, whatever the scan order.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Image::Paste(const Image& sprite, int x, int y, int border, bool wrap) {
    const auto inside = [wrap](int at, int size) {
        // For a size of 8, position -1 reads 7 when wrapping and 0 when clamping. The second
        // remainder is needed because % keeps the sign of a negative number.
        return wrap ? (at % size + size) % size : std::clamp(at, 0, size - 1);
    };
    for (int row = -border; row < sprite.height + border; ++row)
        for (int column = -border; column < sprite.width + border; ++column)
            At(x + column, y + row) = sprite.At(inside(column, sprite.width), inside(row, sprite.height));
}

} // namespace bake
