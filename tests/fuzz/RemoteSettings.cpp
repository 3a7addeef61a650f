// Remote settings, as the start takes them: the input as remote-settings.json in a data folder, then the balance
// values, the tables with the remote rows that replace theirs, a new player's profile and the pay and gift tables read
// over it, and the settings that none of them took, all as the start reads them. A value that cannot be taken is
// refused in the log; any exception that escapes, and any crash, is a fault of a reader.
#include "app/GeneralManager.h"
#include "profile/UserProfile.h"
#include "support/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartOnShippedContent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SameStart();
    fuzz::Folder().Write(RemoteSettings::FileName, fuzz::Bytes(data, size));
    RemoteSettings::Load(fuzz::Folder().Path());
    Preferences::DeleteAll();
    GeneralManager::LoadTablesAndProfile();
    UserProfile::XpRequired();
    return 0;
}
