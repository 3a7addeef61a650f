// The stored profile, as the start reads it: the input as the profile's text in the save, read over the shipped tables
// as the start reads it, damage kept aside and mended. Once a start has mended it, what the game stores must read back
// as itself: a profile that changes each time it is read and stored again would drift from start to start.
#include "app/StateManager.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "profile/UserProfile.h"
#include "support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

/// Reads the stored text as the next start would, and gives what the game stores after it.
std::string Start() {
    StateManager::DarkMode = false;
    StateManager::ScreenState = Enums::ScreenState::Loading;
    HeroDB::Init();
    UserProfile::Init();
    AmuletDB::Init();
    UserProfile::Save();
    return UserProfile::RAW();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOnShippedContent();
    RemoteSettings::Clear();
    FixedTables::Load();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Preferences::DeleteAll();
    Preferences::SetString(UserProfile::UserKey, std::string(fuzz::Bytes(data, size)));
    fuzz::SameStart();
    Start();
    // The first start mends what it reads and brings the profile up to its clock; starting again at the same instant
    // must then change nothing.
    fuzz::SameStart();
    const std::string stored = Start();
    fuzz::SameStart();
    const std::string again = Start();
    if (again != stored) {
        std::fprintf(stderr, "The profile stored by a start:\n%s\nby the next at the same instant:\n%s\n",
                     stored.c_str(), again.c_str());
        std::abort();
    }
    return 0;
}
