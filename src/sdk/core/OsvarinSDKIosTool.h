#pragma once

#include "engine/services/Native.h"

/// The entry points of the iOS edition's native module. They throw where there is none.
class OsvarinSDKIosTool {
public:
    static void showBanner() { Call("showBanner"); }
    static void hideBanner() { Call("hideBanner"); }
    static void showRewarded() { Call("showRewarded"); }
    static void showInterstitial() { Call("showInterstitial"); }
    static void showRate() { Call("showRate"); }

private:
    static void Call(std::string_view method) { engine::Native::Call("MyManager", method); }
};
