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

/// The file with the checksum of each chunk written as a writer of it would have, as far as its chunks are whole.
std::string ChecksumsMadeGood(std::string file) {
    constexpr std::size_t kSignatureBytes = 8;
    for (std::size_t at = kSignatureBytes; at + 12 <= file.size();) {
        const std::size_t length = fuzz::BigEndianWord(file, at);
        if (length > file.size() - at - 12) break;
        const auto* kindAndData = reinterpret_cast<const Bytef*>(file.data() + at + 4);
        fuzz::PutBigEndian(file, at + 8 + length, crc32(0, kindAndData, static_cast<uInt>(length + 4)));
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    Decode(fuzz::Folder().Write("0.png", input));
    Decode(fuzz::Folder().Write("0.png", ChecksumsMadeGood(std::string(input))));
    return 0;
}
