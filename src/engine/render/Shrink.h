#pragma once

#include "engine/render/Sdl.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Makes an image of 32-bit ARGB pixels smaller as its rows arrive, top first, so that the whole of the larger one is
/// never held. Each pixel is the average of the area that it covers. Alpha is straight, as the card filters it: the
/// bake bleeds colour into clear pixels, so edges stay clean.
class RowShrinker {
public:
    /// Neither of the new sides may be larger than the old.
    RowShrinker(int fromWidth, int fromHeight, int toWidth, int toHeight);

    /// Takes the next of the `fromHeight` rows, `fromWidth` pixels. Returns the next row of the result if that row is
    /// now complete, and null otherwise; it stays valid until the next call.
    const std::uint32_t* Add(const std::uint32_t* row);

    /// The source pixels that one pixel of the result covers, and how much of each.
    struct Span {
        int first = 0;
        int count = 0;
        /// The weights, in 256ths, of its first and last source pixels; those between weigh `middle` each.
        int head = 0, middle = 0, tail = 0;

        int WeightOf(int i) const { return i == 0 ? head : i == count - 1 ? tail : middle; }
    };

private:
    std::vector<Span> columns, rows;
    /// The next source row, and the row of the result that it goes into first.
    int sourceRow = 0;
    int resultRow = 0;
    /// Each pixel spread over a 64-bit word, a channel to each 16 bits.
    std::vector<std::uint64_t> narrowed, sum;
    std::vector<std::uint32_t> finished;
};

/// The whole of `image` shrunk to `width` by `height`. Throws if the new image cannot be made.
SdlPtr<SDL_Surface> Shrink(const SDL_Surface& image, int width, int height);

} // namespace engine
