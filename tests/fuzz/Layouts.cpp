// Layouts and templates, as the start's check builds them: one layout of the content takes the input's bytes
// ("prefabs/kit/Button.xml", a line's end, then the file), and is built outside the tree, every attribute read by the
// node or component that it makes, from the shipped templates but where it is one itself. A layout that cannot be built
// ends in a LayoutError; any other exception that escapes, and any crash, is a fault of the reader.
#include "engine/scene/Blueprint.h"
#include "engine/services/ContentError.h"
#include "engine/services/ContentNames.h"
#include "support/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto named = fuzz::CopiedFile(fuzz::Bytes(data, size), "", ".xml");
    if (!named) return -1;
    const auto [file, bytes] = *named;
    {
        const auto changed = fuzz::CopiedContent().Change(file, bytes);
        const StrictContent strict;
        try {
            Layout::Verify(file.substr(0, file.size() - 4));
        } catch (const LayoutError&) {
        }
    }
    // A template that uses itself is kept as it was read, which the next input must not meet.
    Blueprint::Forget();
    ContentNames::Take();
    return 0;
}
