// The tables, as the start reads them: one file under data/ takes the input's bytes ("data/HeroDB.csv", a line's end,
// then the file), and every table is read as the start's check reads them, beside the shipped others. A table that
// cannot be read ends in a ContentError; any other exception that escapes, and any crash, is a fault of its reader.
#include "app/ContentCheck.h"
#include "engine/services/ContentError.h"
#include "engine/services/ContentNames.h"
#include "support/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SameStart();
    const fuzz::ChangedFile changed(fuzz::Bytes(data, size), "data/", "");
    if (!changed) return -1;
    {
        const StrictContent strict;
        try {
            ContentCheck::ReadTables();
        } catch (const ContentError&) {
        }
    }
    ContentNames::Take();
    return 0;
}
