#include "engine/render/Shrink.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// A pixel is spread over a 64-bit word, a channel to each 16 bits, so that all four are weighed at once. Weights are
// in 256ths and those of a span add up to 256, so no sum spills into the next channel.
using Spread = std::uint64_t;

constexpr int kWhole = 256;
constexpr Spread kChannels = 0x00ff'00ff'00ff'00ff;
constexpr Spread kHalves = 0x0080'0080'0080'0080;

Spread SpreadOf(std::uint32_t pixel) {
    const Spread p = pixel;
    return (p & 0xff) | (p & 0xff00) << 8 | (p & 0xff'0000) << 16 | (p & 0xff00'0000) << 24;
}

/// A sum of weighed pixels, rounded back to one.
Spread Average(Spread sum) {
    return (sum + kHalves) >> 8 & kChannels;
}

std::uint32_t PixelOf(Spread spread) {
    return static_cast<std::uint32_t>((spread & 0xff) | (spread >> 8 & 0xff00) | (spread >> 16 & 0xff'0000) |
                                      (spread >> 24 & 0xff00'0000));
}

/// The source pixels that one pixel of the result covers, and how much of each.
struct Span {
    int first = 0;
    int count = 0;
    /// The weights of its first and last source pixels; those between weigh `middle` each.
    int head = 0, middle = 0, tail = 0;

    int WeightOf(int i) const { return i == 0 ? head : i == count - 1 ? tail : middle; }
};

/// For each of `to` pixels, which of `from` it covers.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(to);
    // In 256ths of a source pixel, worked out afresh for each, so that rounding does not build up along the row.
    const auto edge = [&](int i) { return std::int64_t{i} * from * kWhole / to; };
    for (int i = 0; i < to; ++i) {
        const std::int64_t start = edge(i), end = edge(i + 1);
        Span& span = spans[i];
        span.first = static_cast<int>(start / kWhole);
        span.count = static_cast<int>((end + kWhole - 1) / kWhole) - span.first;
        const auto share = [&](std::int64_t covered) { return static_cast<int>(covered * kWhole / (end - start)); };
        span.middle = share(kWhole);
        if (span.count == 1) {
            span.head = span.tail = kWhole;
            continue;
        }
        span.head = share((span.first + 1) * std::int64_t{kWhole} - start);
        span.tail = kWhole - span.head - span.middle * (span.count - 2);
    }
    return spans;
}

void Narrow(const std::uint32_t* row, const std::vector<Span>& columns, std::vector<Spread>& out) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const Span& span = columns[x];
        const std::uint32_t* pixel = row + span.first;
        if (span.count == 1) {
            out[x] = SpreadOf(*pixel);
            continue;
        }
        Spread sum = SpreadOf(pixel[0]) * span.head + SpreadOf(pixel[span.count - 1]) * span.tail;
        for (int i = 1; i < span.count - 1; ++i) sum += SpreadOf(pixel[i]) * span.middle;
        out[x] = Average(sum);
    }
}

} // namespace

SdlPtr<SDL_Surface> Shrink(const SDL_Surface& image, int width, int height) {
    SdlPtr<SDL_Surface> result(
        SdlCheck(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "cannot shrink it"));
    const std::vector<Span> columns = Spans(image.w, width), rows = Spans(image.h, height);
    const auto rowOf = [](const SDL_Surface& surface, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    };

    // A source row can meet two rows of the result, so the last one narrowed is kept.
    std::vector<Spread> narrowed(width), sum(width);
    int narrowedRow = -1;
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(sum, 0);
        const Span& span = rows[y];
        for (int i = 0; i < span.count; ++i) {
            const int source = span.first + i;
            if (source != narrowedRow) Narrow(rowOf(image, source), columns, narrowed);
            narrowedRow = source;
            const int weight = span.WeightOf(i);
            for (int x = 0; x < width; ++x) sum[x] += narrowed[x] * weight;
        }
        std::uint32_t* out = rowOf(*result, y);
        for (int x = 0; x < width; ++x) out[x] = PixelOf(Average(sum[x]));
    }
    return result;
}

} // namespace engine
