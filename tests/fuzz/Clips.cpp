// The bake's clips, as the game checks them at the start and decodes them when they are heard: the input as a clip,
// listed and recorded as baked, checked as the start checks the bake's sound, decoded whole as the start does for a
// clip of the length that the list gives, then from its proven bytes from the start and from a second in as a voice
// does. A clip that cannot be read throws a runtime_error; any other exception that escapes, and any crash, is a fault
// of its reader.
#include "engine/audio/Audio.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/audio/Voice.h"
#include "engine/core/BakedDigest.h"
#include "support/BakedFolder.h"

#include <stdexcept>

using namespace engine;

namespace {

fuzz::BakedFolder& Folder() {
    static fuzz::BakedFolder folder("clips");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    Folder().Write("sound", "Clip.flac", bytes);
    const std::string clipLine = fmt::format("Clip.flac\t{}\n", 1.5);
    Folder().Write("sound", "index.tsv", clipLine, {{"Clip.flac", std::to_string(size), BakedDigest(bytes)}});
    try {
        Audio::Verify(Folder().Path(), {"Clip"});
    } catch (const std::runtime_error&) {
    }

    const std::filesystem::path file = Folder().Path() / "sound" / "Clip.flac";
    const AudioClip clip{"Clip", file, 1.5f, BakedFile{file, size, BakedDigest(bytes)}};
    // The list's length is seldom the input's, and the start decodes only a clip of the right length.
    try {
        ClipDecoder(clip).ReadToEnd();
    } catch (const std::runtime_error&) {
    }
    for (const float start : {0.0f, 1.0f}) {
        try {
            Voice voice(clip, start, {});
            voice.Feed();
        } catch (const std::runtime_error&) {
        }
    }
    return 0;
}
