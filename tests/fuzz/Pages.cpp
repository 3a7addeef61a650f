// The bake's pages, as the game decodes them when they are first drawn: the input as a page, read row by row at the
// full density and shrunk to a lower one, as a small window draws it. A page that cannot be decoded throws a
// runtime_error; any other exception that escapes, and any crash, is a fault of the decoder.
#include "engine/render/PageCache.h"
#include "engine/render/Texture.h"
#include "support/FuzzSupport.h"

#include <stdexcept>

using namespace engine;

namespace {

const fuzz::Scratch& Folder() {
    static const fuzz::Scratch folder("pages");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Texture page(Folder().Write("0.png", fuzz::Bytes(data, size)));
    for (const float density : {1.0f, 0.4f}) {
        try {
            std::uint64_t sum = 0;
            ReadPage(page, density, [&](PageRows& rows) {
                for (const std::uint32_t pixel : rows.pixels) sum += pixel;
            });
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
