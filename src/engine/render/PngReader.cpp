#include "engine/render/PngReader.h"

#include "engine/core/PlainFile.h"

#include <SDL_endian.h>
#include <png.h>
#include <zlib.h>

#include <fmt/format.h>

#include <algorithm>
#include <csetjmp>
#include <fstream>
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

constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian(std::string_view bytes) {
    const auto byte = [&](size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[i])}; };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

} // namespace

void PngReader::Verify(const std::filesystem::path& path, int expectedWidth, int expectedHeight) {
    const std::string bytes = ReadWholePlainFile(path, kMostPageBytes);

    std::string_view rest(bytes);
    const auto take = [&](size_t count) {
        if (rest.size() < count) throw std::runtime_error("is cut short");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    };
    if (take(sizeof kSignature) != std::string_view(reinterpret_cast<const char*>(kSignature), sizeof kSignature))
        throw std::runtime_error("is no PNG file");
    for (bool first = true;; first = false) {
        const std::uint32_t length = BigEndian(take(4));
        const std::string_view typeAndData = take(4 + size_t{length});
        const std::uint32_t stored = BigEndian(take(4));
        const auto* start = reinterpret_cast<const Bytef*>(typeAndData.data());
        if (crc32_z(crc32_z(0, nullptr, 0), start, typeAndData.size()) != stored)
            throw std::runtime_error("is damaged: a checksum is wrong");
        const std::string_view type = typeAndData.substr(0, 4), data = typeAndData.substr(4);
        if (first && (type != "IHDR" || data.size() < 8)) throw std::runtime_error("is damaged: it has no header");
        if (first && (BigEndian(data) != static_cast<std::uint32_t>(expectedWidth) ||
                      BigEndian(data.substr(4)) != static_cast<std::uint32_t>(expectedHeight)))
            throw std::runtime_error(
                fmt::format("is not {} by {} pixels, as the index says", expectedWidth, expectedHeight));
        if (type == "IEND") return;
    }
}

// The codec reports failure by a long jump back to the call that set it up. Each function that sets one up has no
// object to destroy in between, and throws only once it has landed.

PngReader::PngReader(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb")) {
    if (!file) throw std::runtime_error("cannot open it");
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (png) info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(file);
        throw std::runtime_error("cannot read it: out of memory");
    }
    try {
        Open();
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        throw;
    }
}

PngReader::~PngReader() {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
}

void PngReader::Open() {
    if (setjmp(png_jmpbuf(png))) Fail();
    png_init_io(png, file);
    png_read_info(png, info);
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
    throw std::runtime_error("cannot read it: " + message);
}

} // namespace engine
