/*
 * Checks the reading of PNG pages, from single rows up to whole shrunk pages, and the records that
 * prove baked files unchanged. Pictures are written with libpng in many forms from computed
 * samples, and the colours that the reader should give are worked out beside them, so no sample
 * files are needed. Baked files are compared with the size and digest of their sound bytes, then
 * cut, lengthened or altered. Reading by batches is measured against shrinking the same picture in
 * one piece.
 */
#include "engine/render/PngReader.h"
#include "engine/core/BakedDigest.h"
#include "engine/core/BakedFile.h"
#include "engine/render/PageCache.h"
#include "engine/render/Shrink.h"
#include "engine/render/Texture.h"
#include "support/TestSupport.h"

#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <fstream>
#include <functional>
#include <random>

using namespace engine;

namespace {

/// A file in one of the forms that PNG allows, and the colours that it holds.
struct Form {
    const char* name;
    // One of libpng's colour types, whose flag bits tell whether there are colours and whether
    // there is alpha.
    int colorType;
    // Bits per sample, or per index where the form has a palette.
    int bitDepth;
    bool interlaced = false;
};

/// A sample of pixel `index`, channel `channel`, of `bits` bits.
unsigned SampleOf(int index, int channel, int bits) {
    // Neighbouring pixels and channels get different values, so swapped or shifted samples show.
    // Pixel 2, channel 1 at 8 bits gives 74 + 91 + 11 = 176; fewer bits keep only the lowest ones.
    return static_cast<unsigned>(index * 37 + channel * 91 + 11) & ((1u << bits) - 1);
}

// A palette of four, the last of them half clear.
const png_color kPalette[] = {{10, 20, 30}, {200, 100, 50}, {0, 255, 0}, {255, 255, 255}};
// Alpha by palette index, in the order of the colours above.
const png_byte kClearness[] = {255, 255, 255, 128};

/// Writes the rows, packed as the form has them. The codec's long jump on failure passes over no object.
void WriteRows(const std::filesystem::path& path, const Form& form, int width, std::vector<png_bytep>& rows) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error inside libpng comes back here with a value other than zero. Both branches then meet
    // at the clean-up below, so the structures and the file are released either way.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "cannot write " << form.name;
    } else {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, static_cast<png_uint_32>(rows.size()), form.bitDepth, form.colorType,
                     form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        // Palette and alpha table must be set before the header is written, as they have to stand
        // ahead of the pixel data in the file.
        if (form.colorType == PNG_COLOR_TYPE_PALETTE) {
            png_set_PLTE(png, info, kPalette, 4);
            png_set_tRNS(png, info, kClearness, 4, nullptr);
        }
        png_write_info(png, info);
        // Takes all rows at once and makes the interlacing passes itself, so interlaced forms need
        // no code of their own.
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

/// Writes a picture `width` by `height` of the given form, and returns its pixels as the reader should give them.
std::vector<std::uint32_t> WritePng(const std::filesystem::path& path, const Form& form, int width, int height) {
    const bool palette = form.colorType == PNG_COLOR_TYPE_PALETTE;
    const bool grey = !palette && !(form.colorType & PNG_COLOR_MASK_COLOR);
    // A palette form stores one index per pixel, grey one sample, colours three, and alpha adds
    // one more.
    const int channels = palette ? 1 : (grey ? 1 : 3) + (form.colorType & PNG_COLOR_MASK_ALPHA ? 1 : 0);
    // Each row starts on a whole byte: 13 pixels of 2 bits are 26 bits and take 4 bytes.
    const int bytesPerRow = (width * channels * form.bitDepth + 7) / 8;
    // Starts as zeros, because samples smaller than a byte are merged into it bit by bit.
    std::vector<png_byte> packed(static_cast<std::size_t>(bytesPerRow) * height);
    std::vector<std::uint32_t> expected;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = y * width + x;
            std::uint32_t channel[4] = {0, 0, 0, 0xff}; // red, green, blue, alpha
            for (int c = 0; c < channels; ++c) {
                // The palette has four entries, so its indices are held to 2 bits although the
                // form stores them in 4.
                const unsigned sample = SampleOf(index, c, palette ? 2 : form.bitDepth);
                const int bit = (x * channels + c) * form.bitDepth;
                png_byte* at = &packed[static_cast<std::size_t>(y) * bytesPerRow + bit / 8];
                // PNG puts the high byte of a 16-bit sample first. Smaller samples fill a byte
                // from its high end: at 2 bits, the second pixel starts at bit 2 and is shifted
                // left by 8 - 2 - 2 = 4.
                if (form.bitDepth == 16) {
                    at[0] = static_cast<png_byte>(sample >> 8);
                    at[1] = static_cast<png_byte>(sample);
                } else {
                    *at |= static_cast<png_byte>(sample << (8 - form.bitDepth - bit % 8));
                }
                // Fewer bits stretch to the whole range; more lose the lower ones.
                const std::uint32_t eight =
                    form.bitDepth == 16 ? sample >> 8 : sample * 255 / ((1u << form.bitDepth) - 1);
                if (palette) {
                    channel[0] = kPalette[sample].red;
                    channel[1] = kPalette[sample].green;
                    channel[2] = kPalette[sample].blue;
                    channel[3] = kClearness[sample];
                } else if (grey && c == 0) {
                    // One grey sample serves all three colours; a 2 of 2 bits becomes 2 * 255 / 3
                    // = 170.
                    channel[0] = channel[1] = channel[2] = eight;
                } else {
                    // The second channel of a grey form is its alpha. Forms without alpha never
                    // reach the last entry, which stays opaque.
                    channel[grey ? 3 : c] = eight;
                }
            }
            expected.push_back(channel[3] << 24 | channel[0] << 16 | channel[1] << 8 | channel[2]);
        }
    }
    std::vector<png_bytep> rows;
    // The pointers lead into the packed bytes, which live until the file has been written.
    for (int y = 0; y < height; ++y) rows.push_back(&packed[static_cast<std::size_t>(y) * bytesPerRow]);
    WriteRows(path, form, width, rows);
    return expected;
}

// Rows are read in order from the top, each to its place in one block. What the reader throws
// passes through to the caller.
std::vector<std::uint32_t> ReadAll(const std::filesystem::path& file) {
    PngReader reader(file);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(reader.Width()) * reader.Height());
    for (int y = 0; y < reader.Height(); ++y) reader.ReadRow(&pixels[static_cast<std::size_t>(y) * reader.Width()]);
    return pixels;
}

TEST(PngReader, GivesEveryFormAsColoursWithStraightAlpha) {
    const Form forms[] = {
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey of 2 bits", PNG_COLOR_TYPE_GRAY, 2},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"colours", PNG_COLOR_TYPE_RGB, 8},
        {"colours and alpha", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"a palette with clear entries", PNG_COLOR_TYPE_PALETTE, 4},
        {"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
    };
    const TemporaryFolder folder;
    for (const Form& form : forms) {
        const std::filesystem::path file = folder.Path() / "form.png";
        // With 13 by 9 pixels, rows of small samples end within a byte, and the interlacing passes
        // come out uneven.
        const std::vector<std::uint32_t> expected = WritePng(file, form, 13, 9);
        EXPECT_EQ(ReadAll(file), expected) << form.name;
    }
}

TEST(PngReader, TellsWhatIsWrongWithAFile) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "page.png";
    const std::vector<std::uint32_t> pixels = WritePng(file, {"colours", PNG_COLOR_TYPE_RGB, 8}, 300, 300);
    // The header is still whole, so the file looks like a picture until its data runs out.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_THROW(ReadAll(file), std::runtime_error) << "cut short";
    folder.Write("text.png", "not a picture");
    EXPECT_THROW(ReadAll(folder.Path() / "text.png"), std::runtime_error);
    EXPECT_THROW(ReadAll(folder.Path() / "missing.png"), std::runtime_error);

    // A header that claims more than any page, whose rows would take gigabytes before the data ran out.
    const std::filesystem::path huge = folder.Path() / "huge.png";
    std::FILE* written = std::fopen(huge.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A failure while writing jumps back here and skips to the clean-up; the check on the message
    // below would then fail.
    if (!setjmp(png_jmpbuf(png))) {
        png_init_io(png, written);
        // The header claims 60000 * 60000 * 4 bytes, about 14.4 billion, while the data that
        // follows is eight bytes long.
        png_set_IHDR(png, info, 60000, 60000, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const png_byte data[] = {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), data, sizeof data);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(written);
    // The message must name the size, which shows that the header was the reason and not the
    // missing data.
    EXPECT_THAT([&] { ReadAll(huge); }, testing::ThrowsMessage<std::runtime_error>(
                                            testing::HasSubstr("60000 by 60000 pixels is larger than any picture")));
}

TEST(BakedFile, IsReadOnlyAsItWasBaked) {
    const TemporaryFolder folder;
    const std::filesystem::path whole = folder.Path() / "whole.png";
    WritePng(whole, {"colours", PNG_COLOR_TYPE_RGB, 8}, 300, 200);
    const std::string bytes = *ReadFile(whole);
    // Whatever the path, size and digest are those of the sound file, so each case is judged
    // against what was baked.
    const auto baked = [&](const std::filesystem::path& file) {
        return BakedFile{file, bytes.size(), BakedDigest(bytes)};
    };
    EXPECT_EQ(ReadBaked(baked(whole)), bytes);

    // Each kind of damage is done to a fresh copy, so the cases do not add up.
    const auto damaged = [&](const char* name, const std::function<void(std::string&)>& damage) {
        std::string changed = bytes;
        damage(changed);
        folder.Write(name, changed);
        return folder.Path() / name;
    };
    const struct {
        std::filesystem::path file;
        const char* problem;
    } cases[] = {
        {folder.Path() / "missing.png", "is missing"},
        {damaged("cut.png", [](std::string& png) { png.resize(png.size() - 1); }), "is cut short"},
        {damaged("longer.png", [](std::string& png) { png += 'x'; }), "is longer than the"},
        {damaged("scribbled.png", [](std::string& png) { png[png.size() / 2] ^= 1; }),
         "is damaged: its bytes are not those that were baked"},
    };
    for (const auto& [file, problem] : cases) {
        // Caught by hand, because two things are checked: the whole message, which begins with the
        // path, and the problem alone.
        try {
            ReadBaked(baked(file));
            ADD_FAILURE() << file << " passes";
        } catch (const BakedFileError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(file.string() + ": ")) << file;
            EXPECT_THAT(error.Problem(), testing::HasSubstr(problem)) << file;
        }
    }
}

TEST(BakeRecord, TellsARecordCutShortOrChanged) {
    const TemporaryFolder folder;
    // A line holds name, size and digest, parted by tabs. The last line gives the number of lines
    // before it and the digest of their text, so a record that lost its end can be told from a
    // whole one.
    const std::string lines = "index.tsv\t3\t" + BakedDigest("abc") + "\n";
    const std::string whole = lines + "end\t1\t" + BakedDigest(lines) + "\n";
    folder.Write("record.tsv", whole);
    const BakedFile& index = BakeRecord::Read(folder.Path()).Of("index.tsv");
    EXPECT_EQ(index.size, 3u);
    EXPECT_EQ(index.path, folder.Path() / "index.tsv");
    // A file that the record does not name is refused as well.
    EXPECT_THROW(BakeRecord::Read(folder.Path()).Of("other.png"), BakedFileError);

    // In turn: no last line, its final two characters cut off, a size of 4 for 3 (the first 11
    // characters run up to and include the size), a line after the end, and a count written as 01,
    // which is refused although it equals 1.
    for (const std::string& changed : {lines, whole.substr(0, whole.size() - 2), "index.tsv\t4" + whole.substr(11),
                                       whole + "more\n", lines + "end\t01\t" + BakedDigest(lines) + "\n"}) {
        folder.Write("record.tsv", changed);
        EXPECT_THROW(BakeRecord::Read(folder.Path()), std::runtime_error) << changed;
    }
}

TEST(ReadPage, HandsOnSmallBatchesThatMakeTheWholeShrunkPicture) {
    // Noise, so that any row or pixel out of place shows.
    const int width = 1000, height = 150;
    // The seed is fixed, so every run sees the same picture.
    std::mt19937 noise(7);
    std::vector<std::uint32_t> pixels(width * height);
    for (std::uint32_t& pixel : pixels) pixel = noise();
    // The surface uses these pixels in place without copying them, so the vector has to outlive
    // it.
    SdlPtr<SDL_Surface> whole(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "noise.png";
    ASSERT_EQ(IMG_SavePNG(whole.get(), file.c_str()), 0);

    // At 0.75 the height is 112.5, which is rounded up to 113.
    for (const auto& [density, shrunkWidth, shrunkHeight] : {std::tuple{1.0f, 1000, 150}, {0.75f, 750, 113}}) {
        const SdlPtr<SDL_Surface> expected = Shrink(*whole, shrunkWidth, shrunkHeight);
        std::vector<std::uint32_t> read;
        int batches = 0;
        ReadPage(Texture(file), density, [&](PageRows& rows) {
            EXPECT_EQ(rows.width, shrunkWidth);
            EXPECT_EQ(rows.height, shrunkHeight);
            // What has been gathered so far, divided by the width, is the number of rows already
            // seen, which must be where this batch starts.
            EXPECT_EQ(rows.top, static_cast<int>(read.size()) / shrunkWidth) << "in order, none missing";
            EXPECT_LE(rows.pixels.size(), 64u * 1024) << "a small part of the page";
            read.insert(read.end(), rows.pixels.begin(), rows.pixels.end());
            ++batches;
        });
        // The page has 150000 pixels at full density and 84750 at 0.75, both more than the 65536
        // that one batch may hold.
        EXPECT_GT(batches, 1);
        const auto* first = static_cast<const std::uint32_t*>(expected->pixels);
        // The surface is read as one run of pixels, which works because rows of 32-bit pixels have
        // no padding between them.
        EXPECT_EQ(read, std::vector(first, first + shrunkWidth * shrunkHeight)) << density;
    }
}

} // namespace
