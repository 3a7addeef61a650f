// The texts of a language, as the start's check reads them: one file of text/ takes the input's bytes
// ("text/German.json", a line's end, then the file), and is read as a switch to its language would read it. Each text
// then has its placeholders found and is weighed as a stand-in for itself, as the texts that replace it are. A file
// that cannot be read ends in a ContentError; any other exception that escapes, and any crash, is a fault of the
// reader.
#include "engine/services/ContentError.h"
#include "engine/services/Localization.h"
#include "support/FuzzSupport.h"

#include <filesystem>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ChangedFile changed(fuzz::Bytes(data, size), "text/", ".json");
    if (!changed) return -1;
    try {
        const Localization::Table table = Localization::Verify(std::filesystem::path(changed.File()).stem().native());
        for (const auto& [key, entry] : table) {
            Localization::Placeholders(entry.text);
            Localization::CannotReplace(entry.text, entry.text);
        }
    } catch (const ContentError&) {
    }
    return 0;
}
