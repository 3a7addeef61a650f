// The publisher's dialogs, which nothing in play opens.

#include "Command.h"
#include "Player.h"
#include "sdk/compliance/SdkDialogs.h"

namespace drive {
namespace {

void OpenNotice(const Arguments& a) {
    SdkDialogs::Open("OsvarinSDK/prefab/other/" + a[0]);
    RunSeconds(0.1f);
}

const CommandSet commands{
    {"notice ageAppropriate|yinsiConfirm|verifiedDia", Runs::InGame, OpenNotice, "open one of the publisher's dialogs"},
};

} // namespace
} // namespace drive
