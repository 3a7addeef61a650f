// The art index, as the game reads it at the start: the input as the index of the bake's art, proven by a record that
// lists it as baked beside the shipped pages, so that all of it is read as the start reads it. An index that cannot be
// read throws a runtime_error; any other exception that escapes, and any crash, is a fault of its reader.
#include "engine/core/BakedDigest.h"
#include "engine/render/Atlases.h"
#include "support/BakedFolder.h"

#include <stdexcept>

using namespace engine;

namespace {

/// The game reads the index of a folder only once it has read it whole, so each input goes to the folder that was not
/// read last.
fuzz::BakedFolder& Folder(int which) {
    static fuzz::BakedFolder folders[] = {fuzz::BakedFolder("art-a"), fuzz::BakedFolder("art-b")};
    return folders[which];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::ShippedFiles("art");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int loaded = 1;
    const int which = 1 - loaded;
    Folder(which).Write("art", "index.tsv", fuzz::Bytes(data, size), fuzz::ShippedFiles("art"));
    try {
        Atlases::Load(Folder(which).Path());
    } catch (const std::runtime_error&) {
        return 0;
    }
    loaded = which;
    for (const SpriteFrame* frame : Atlases::WithPrefix("")) {
        Atlases::Find(frame->name);
        Atlases::IsAdditive(frame->name);
    }
    return 0;
}
