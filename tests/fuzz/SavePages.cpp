// The save's pages, read directly: the input as the save's file, whose damage is told and whose entries are taken out
// of it as the mend takes them, by SQLite where it can still reach them and from the pages themselves where it cannot,
// a table that has lost its name named by the player's state in it. Nothing that the file holds may crash or hang it.
#include "engine/services/PreferenceDatabase.h"
#include "support/FuzzSupport.h"

using namespace engine;

namespace {

std::optional<std::string> NameByState(const PreferenceDatabase::Table& table) {
    return table.values.contains("userprofile") ? std::optional<std::string>("preferences") : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::Folder().Write("preferences.db", fuzz::Bytes(data, size));
    PreferenceDatabase::Damage(file);
    PreferenceDatabase::Salvage(file, NameByState);
    return 0;
}
