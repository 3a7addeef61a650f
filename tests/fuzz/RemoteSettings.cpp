// Remote settings, as the start takes them: the input as remote-settings.json in a data folder, then the balance
// values, the tables with the remote rows that replace theirs, a new player's profile and the pay and gift tables read
// over it, as the lobby's first frame reads them. A value that cannot be taken is refused in the log; any exception
// that escapes, and any crash, is a fault of a reader.
#include "data/tables/AmuletDB.h"
#include "data/tables/FixedTables.h"
#include "data/tables/HeroDB.h"
#include "events/Gorvenne_PayConfig.h"
#include "events/firstpay/Gorvenne_FirstPayDB.h"
#include "events/online/Gorvenne_OnLineDB.h"
#include "events/packs/Gorvenne_DailyTimePayDB.h"
#include "events/packs/Gorvenne_NewUserRewardDB.h"
#include "events/pass/Gorvenne_PassPayDB.h"
#include "events/totalpay/Gorvenne_TotalPayDB.h"
#include "profile/UserProfile.h"
#include "support/FuzzSupport.h"

using namespace engine;

namespace {

const fuzz::Scratch& DataFolder() {
    static const fuzz::Scratch folder("remote");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    Resources::SetRoot(fuzz::ContentDir());
    Preferences::OpenInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SameStart();
    DataFolder().Write(RemoteSettings::FileName, fuzz::Bytes(data, size));
    RemoteSettings::Load(DataFolder().Path());
    Preferences::DeleteAll();
    FixedTables::Load();
    HeroDB::Init();
    UserProfile::Init();
    Gorvenne_PayConfig::Init();
    Gorvenne_FirstPayDB::Init();
    Gorvenne_TotalPayDB::Init();
    Gorvenne_PassPayDB::Init();
    Gorvenne_NewUserRewardDB::Init();
    Gorvenne_OnLineDB::Init();
    Gorvenne_DailyTimePayDB::Init();
    AmuletDB::Init();
    UserProfile::XpRequired();
    return 0;
}
