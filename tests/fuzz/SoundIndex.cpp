// The index of the bake's sound, as the start reads and checks it: the input as the index, proven by a record that
// lists it beside the shipped clips, of which the folder holds the shorter ones, so that a line naming one of those
// reaches the check of the clip itself. An index or a clip that cannot be read throws a runtime_error; any other
// exception that escapes, and any crash, is a fault of its reader.
#include "engine/audio/Audio.h"
#include "engine/core/BakedDigest.h"
#include "engine/core/PlainFile.h"
#include "support/BakedFolder.h"

#include <stdexcept>

using namespace engine;

namespace {

/// Far above the shortest effects; every song is left out, and stays listed.
constexpr std::uintmax_t kMostHeldClipBytes = 8 << 10;

fuzz::BakedFolder& Folder() {
    static fuzz::BakedFolder folder("sound-index");
    return folder;
}

/// The shorter of the shipped clips, as the bake made them.
void HoldShortClips() {
    for (const fuzz::BakedFolder::Listed& clip : fuzz::ShippedFiles("sound")) {
        const std::filesystem::path file = fuzz::BakedDir() / "sound" / clip.name;
        if (clip.name.ends_with(".flac") && std::filesystem::file_size(file) <= kMostHeldClipBytes)
            Folder().Hold("sound", clip.name, ReadWholePlainFile(file, kMostHeldClipBytes));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    HoldShortClips();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder().Write("sound", "index.tsv", fuzz::Bytes(data, size), fuzz::ShippedFiles("sound"));
    try {
        Audio::Verify(Folder().Path(), {});
    } catch (const std::runtime_error&) {
    }
    Audio::Open(Folder().Path(), false);
    Audio::Find("Click");
    Audio::Close();
    return 0;
}
