#include "engine/render/Shrink.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// A pixel is spread over a 64-bit word, a channel to each 16 bits, so that all four are weighed at once. Weights are
// in 256ths and those of a span add up to 256, so no sum spills into the next channel.
using Spread = std::uint64_t;
using Span = RowShrinker::Span;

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

/// For each of `to` pixels, which of `from` it covers.
std::vector<Span> Spans(int from, int to) {
    if (to < 1 || to > from) throw std::invalid_argument("an image can only be made smaller");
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

RowShrinker::RowShrinker(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : columns(Spans(fromWidth, toWidth)), rows(Spans(fromHeight, toHeight)), narrowed(toWidth), sum(toWidth),
      finished(toWidth) {}

const std::uint32_t* RowShrinker::Add(const std::uint32_t* row) {
    if (resultRow == std::ssize(rows)) throw std::logic_error("the image has no more rows");
    Narrow(row, columns, narrowed);
    const auto addTo = [&](const Span& span) {
        const int weight = span.WeightOf(sourceRow - span.first);
        for (std::size_t x = 0; x < sum.size(); ++x) sum[x] += narrowed[x] * weight;
    };

    // A source row can meet two rows of the result: the last of one and the first of the next.
    const Span& span = rows[resultRow];
    addTo(span);
    const bool complete = sourceRow == span.first + span.count - 1;
    if (complete) {
        for (std::size_t x = 0; x < sum.size(); ++x) finished[x] = PixelOf(Average(sum[x]));
        std::ranges::fill(sum, 0);
        if (++resultRow < std::ssize(rows) && rows[resultRow].first == sourceRow) addTo(rows[resultRow]);
    }
    ++sourceRow;
    return complete ? finished.data() : nullptr;
}

SdlPtr<SDL_Surface> Shrink(const SDL_Surface& image, int width, int height) {
    SdlPtr<SDL_Surface> result(
        SdlCheck(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "cannot shrink it"));
    const auto rowOf = [](const SDL_Surface& surface, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    };
    RowShrinker shrinker(image.w, image.h, width, height);
    for (int y = 0, done = 0; y < image.h; ++y)
        if (const std::uint32_t* row = shrinker.Add(rowOf(image, y))) std::copy_n(row, width, rowOf(*result, done++));
    return result;
}

} // namespace engine
