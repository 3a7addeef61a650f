// The bake's pages, as the game decodes them when they are first drawn: the input as a page, read row by row at the
// full density and shrunk to a lower one, as a small window draws it; then again with the checksum of every chunk made
// good, as the file of a bake that wrote those bytes would have it, so that a picture's size and form are reached. A
// page that cannot be decoded throws a runtime_error; any other exception that escapes, and any crash, is a fault of
// the decoder.
#include "engine/render/PageCache.h"
#include "engine/render/Texture.h"
#include "support/FuzzSupport.h"

#include <stdexcept>
#include <zlib.h>

using namespace engine;

namespace {

const fuzz::Scratch& Folder() {
    static const fuzz::Scratch folder("pages");
    return folder;
}

/// The file with the checksum of each chunk written as a writer of it would have, as far as its chunks are whole.
std::string ChecksumsMadeGood(std::string file) {
    constexpr std::size_t kSignatureBytes = 8;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(file[at + i]);
        return value;
    };
    for (std::size_t at = kSignatureBytes; at + 12 <= file.size();) {
        const std::size_t length = word(at);
        if (length > file.size() - at - 12) break;
        const auto* kindAndData = reinterpret_cast<const Bytef*>(file.data() + at + 4);
        const auto sum = static_cast<std::uint32_t>(crc32(0, kindAndData, static_cast<uInt>(length + 4)));
        for (std::size_t i = 0; i < 4; ++i) file[at + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i) & 0xff);
        at += length + 12;
    }
    return file;
}

void Decode(const std::filesystem::path& file) {
    const Texture page(file);
    for (const float density : {1.0f, 0.4f}) {
        try {
            std::uint64_t sum = 0;
            ReadPage(page, density, [&](PageRows& rows) {
                for (const std::uint32_t pixel : rows.pixels) sum += pixel;
            });
        } catch (const std::runtime_error&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    Decode(Folder().Write("0.png", input));
    Decode(Folder().Write("0.png", ChecksumsMadeGood(std::string(input))));
    return 0;
}
