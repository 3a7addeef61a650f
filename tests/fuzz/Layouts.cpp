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
    {
        const fuzz::ChangedFile changed(fuzz::Bytes(data, size), "", ".xml");
        if (!changed) return -1;
        const StrictContent strict;
        try {
            Layout::Verify(changed.File().substr(0, changed.File().size() - 4));
        } catch (const LayoutError&) {
        }
    }
    // A template that uses itself is kept as it was read, which the next input must not meet.
    Blueprint::Forget();
    ContentNames::Take();
    return 0;
}
