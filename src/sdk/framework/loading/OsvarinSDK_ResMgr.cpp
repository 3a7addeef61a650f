/*
 * Builds resource paths and puts off calls by a frame, for the loading templates in the header.
 */
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/loading/OsvarinSDK_MonoMgr.h"

namespace {

// `call` is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle by then.
Sequence CallOnNextFrame(std::function<void()> call) {
    co_await NextFrame();
    call();
}

} // namespace

// With the game name "Demo", "prefab/coin" becomes "Demo/prefab/coin".
std::string OsvarinSDK_ResMgr::PathOf(const std::string& name, bool isSDKForder) {
    return fmt::format("{}/{}", isSDKForder ? OsvarinSDK_GlobalValue::SdkForderName : OsvarinSDK_GlobalValue::GameName,
                       name);
}

void OsvarinSDK_ResMgr::OnNextFrame(std::function<void()> call) {
    OsvarinSDK_MonoMgr::GetInstance()->StartSequence(CallOnNextFrame(std::move(call)));
}
