// Remote texts, as the game shows them: the input as the remote settings, each of whose keys that names a text of the
// game is weighed as a stand-in for the game's own, as the start weighs it, and then shown as a label would show it,
// wrapped and shrunk into a box. A text that cannot stand in is refused in the log; any exception that escapes, and any
// crash, is a fault of a reader.
#include "engine/services/Localization.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    Resources::SetRoot(fuzz::ContentDir());
    Localization::SetOverride([](std::string_view key) { return RemoteSettings::GetText(key); });
    Localization::Own("btn_ok");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RemoteSettings::LoadFromText(fuzz::Bytes(data, size));
    for (const std::string& key : RemoteSettings::Keys()) {
        const std::optional<std::string> remote = RemoteSettings::GetText(key);
        if (!remote || !Localization::Has(key)) continue;
        if (const std::optional<std::string> why = Localization::CannotReplace(Localization::Own(key), *remote)) {
            RemoteSettings::Refuse(key, *why);
            continue;
        }
        const std::string shown = Localization::Shown(key);
        TextLayout::Of(shown, {.fontSize = 28, .box = {300, 80}, .overflow = Overflow::Shrink}, Font::Current());
        TextLayout::Of(shown, {.fontSize = 22, .box = {200, 0}, .overflow = Overflow::GrowHeight, .maxLines = 3},
                       Font::Current());
    }
    return 0;
}
