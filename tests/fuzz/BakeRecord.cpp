// The bake's record of a folder, as the game reads it before it proves any file by it: the input as the record, and
// again with the end that a bake would have written after it, so that what follows the proof of the record is reached.
#include "engine/core/BakedDigest.h"
#include "engine/core/BakedFile.h"
#include "support/BakedFolder.h"

#include <stdexcept>

using namespace engine;

namespace {

/// A record that cannot be read throws a runtime_error, and one that lacks a file a BakedFileError.
void Read(std::string_view record) {
    fuzz::Folder().Write(kBakeRecordName, record);
    try {
        const BakeRecord read = BakeRecord::Read(fuzz::Folder().Path());
        for (const std::string_view name : {"index.tsv", "0.png", "Board/0.png", "Click.flac", ""}) {
            try {
                read.Of(name);
            } catch (const BakedFileError&) {
            }
        }
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Bytes(data, size);
    Read(input);
    Read(fuzz::Sealed(std::string(input)));
    return 0;
}
