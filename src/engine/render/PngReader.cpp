#include "engine/render/PngReader.h"

#include "engine/core/PlainFile.h"

#include <SDL_endian.h>
#include <png.h>

#include <fmt/format.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    static_cast<PngReader*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

/// Far above any page of the bake.
constexpr std::uintmax_t kMostPageBytes = 256 << 20;
/// Of a picture's width and height: four times the bake's largest page. A few bytes of a damaged file can claim a
/// picture of a million pixels a side, whose rows alone would take gigabytes.
constexpr png_uint_32 kLargestSide = 8192;

std::string WholeFile(const std::filesystem::path& path) {
    try {
        return ReadWholePlainFile(path, kMostPageBytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("cannot open it: ") + error.what());
    }
}

} // namespace

// The codec reports failure by a long jump back to the call that set it up. Each function that sets one up has no
// object to destroy in between, and throws only once it has landed.

PngReader::PngReader(const std::filesystem::path& path) : PngReader(WholeFile(path)) {}

PngReader::PngReader(std::string file) : bytes(std::move(file)) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (png) info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw std::runtime_error("cannot read it: out of memory");
    }
    try {
        Open();
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
}

PngReader::~PngReader() {
    png_destroy_read_struct(&png, &info, nullptr);
}

void PngReader::ReadBytes(png_structp png, png_bytep into, std::size_t count) {
    auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (reader.bytes.size() - reader.consumed < count) png_error(png, "the file is cut short");
    std::copy_n(reader.bytes.data() + reader.consumed, count, into);
    reader.consumed += count;
}

void PngReader::Open() {
    if (setjmp(png_jmpbuf(png))) Fail();
    png_set_read_fn(png, this, ReadBytes);
    png_read_info(png, info);
    if (png_get_image_width(png, info) > kLargestSide || png_get_image_height(png, info) > kLargestSide) {
        message = fmt::format("{} by {} pixels is larger than any picture of the game", png_get_image_width(png, info),
                              png_get_image_height(png, info));
        Fail();
    }
    // Palettes, grey, 16 bits and missing alpha all become 8-bit RGBA, ordered to read as ARGB words.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN)
        png_set_bgr(png);
    else
        png_set_swap_alpha(png);
    const bool interlaced = png_set_interlace_handling(png) > 1;
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) {
        message = "unexpected pixel layout";
        Fail();
    }
    if (interlaced) ReadWhole();
}

void PngReader::ReadWhole() {
    whole.resize(static_cast<std::size_t>(width) * height);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(&whole[static_cast<std::size_t>(y) * width]);
    if (setjmp(png_jmpbuf(png))) Fail();
    png_read_image(png, rows.data());
}

void PngReader::ReadRow(std::uint32_t* row) {
    if (nextRow == height) throw std::logic_error("the picture has no more rows");
    if (!whole.empty()) {
        std::copy_n(&whole[static_cast<std::size_t>(nextRow++) * width], width, row);
        return;
    }
    if (setjmp(png_jmpbuf(png))) Fail();
    png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
    ++nextRow;
}

void PngReader::Fail() const {
    throw PngError(message);
}

} // namespace engine
