#include "engine/render/Shrink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

/// Blue, green, red and alpha, as in a little-endian ARGB word; then the colour again, not weighted by alpha.
using Channels = std::array<float, 7>;

/// The source pixels that one pixel of the result covers, and how much of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

/// For each of `to` pixels, which of `from` it covers. The weights of a span add up to one.
std::vector<Span> Spans(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Span> spans(to);
    for (int i = 0; i < to; ++i) {
        const double start = i * step, end = std::min<double>((i + 1) * step, from);
        Span& span = spans[i];
        span.first = static_cast<int>(start);
        for (int source = span.first; source < end; ++source) {
            const double covered = std::min<double>(end, source + 1) - std::max<double>(start, source);
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

/// One row of the source, narrowed to the result's width.
void Narrow(const std::uint32_t* row, const std::vector<Span>& columns, std::vector<Channels>& out) {
    for (std::size_t x = 0; x < columns.size(); ++x) {
        Channels sum{};
        const Span& span = columns[x];
        for (std::size_t i = 0; i < span.weights.size(); ++i) {
            const std::uint32_t pixel = row[span.first + i];
            const float weight = span.weights[i];
            const float alpha = static_cast<float>(pixel >> 24) * weight;
            for (int channel = 0; channel < 3; ++channel) {
                const auto value = static_cast<float>(pixel >> (8 * channel) & 0xff);
                sum[channel] += value * alpha;
                sum[4 + channel] += value * weight;
            }
            sum[3] += alpha;
        }
        out[x] = sum;
    }
}

std::uint32_t PixelOf(const Channels& sum) {
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L)); };
    const std::uint32_t alpha = byte(sum[3]);
    std::uint32_t pixel = alpha << 24;
    for (int channel = 0; channel < 3; ++channel)
        pixel |= byte(alpha > 0 ? sum[channel] / sum[3] : sum[4 + channel]) << (8 * channel);
    return pixel;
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
    std::vector<Channels> narrowed(width), sum(width);
    int narrowedRow = -1;
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(sum, Channels{});
        const Span& span = rows[y];
        for (std::size_t i = 0; i < span.weights.size(); ++i) {
            const int source = span.first + static_cast<int>(i);
            if (source != narrowedRow) Narrow(rowOf(image, source), columns, narrowed);
            narrowedRow = source;
            for (int x = 0; x < width; ++x)
                for (std::size_t channel = 0; channel < sum[x].size(); ++channel)
                    sum[x][channel] += narrowed[x][channel] * span.weights[i];
        }
        std::uint32_t* out = rowOf(*result, y);
        for (int x = 0; x < width; ++x) out[x] = PixelOf(sum[x]);
    }
    return result;
}

} // namespace engine
