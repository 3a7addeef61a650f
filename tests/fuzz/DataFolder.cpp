// The whole mend of a data folder, as the start opens it: the input as the save, the log of its last writes, the
// log's index and the last good copy of the save (the first three each a length in four bytes and then the file; the
// copy is the rest), put in a data folder and opened as the game opens it, judged by the player's state as the game
// judges it. Whatever the files hold, the folder is opened and mended or refused in an OpenError; any other exception
// that escapes, a crash or a hang is a fault of the mend. Once a start has mended the folder, the next must find the
// same state there: a mend that gives another each time it runs would lose the player's progress by turns.
#include "data/tables/FixedTables.h"
#include "profile/SaveLoadManager.h"
#include "profile/UserProfile.h"
#include "support/FuzzSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {

/// The save's files of `input`: the save, its log, the log's index and the last good copy.
std::array<std::string_view, 4> Files(std::string_view input) {
    std::array<std::string_view, 4> files;
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        std::uint32_t length = 0;
        std::memcpy(&length, input.data(), std::min<std::size_t>(4, input.size()));
        input.remove_prefix(std::min<std::size_t>(4, input.size()));
        files[i] = input.substr(0, length);
        input.remove_prefix(files[i].size());
    }
    files[3] = input;
    return files;
}

/// The player's state in the folder once the game has opened it, or nothing where it cannot be opened.
std::optional<std::string> Opened(const std::filesystem::path& folder) {
    try {
        Preferences::Open(folder);
    } catch (const Preferences::OpenError&) {
        Preferences::Close();
        return std::nullopt;
    }
    std::string state = Preferences::GetString(UserProfile::UserKey);
    Preferences::Close();
    return state;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOnShippedContent();
    FixedTables::Load();
    SaveLoadManager::KeepProfileWhole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int run = 0;
    const std::filesystem::path folder = fuzz::Folder().Path() / std::to_string(run++);
    const auto [save, log, index, copy] = Files(fuzz::Bytes(data, size));
    fuzz::Folder().Write(folder / "preferences.db", save);
    if (!log.empty()) fuzz::Folder().Write(folder / "preferences.db-wal", log);
    if (!index.empty()) fuzz::Folder().Write(folder / "preferences.db-shm", index);
    if (!copy.empty()) fuzz::Folder().Write(folder / "preferences.db.last-good", copy);
    const std::optional<std::string> mended = Opened(folder);
    const std::optional<std::string> next = Opened(folder);
    std::filesystem::remove_all(folder);
    if (mended && next != mended) {
        std::fprintf(stderr, "The state that a start mended:\n%s\nthat the next start found:\n%s\n", mended->c_str(),
                     next ? next->c_str() : "(the folder could not be opened)");
        std::abort();
    }
    return 0;
}
