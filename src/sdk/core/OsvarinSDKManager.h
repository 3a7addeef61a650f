#pragma once

#include "app/popups/PopupHelper.h"

class OsvarinSDKManager {
public:
    static OsvarinSDKManager* Instance() {
        static OsvarinSDKManager facade;
        return &facade;
    }                                                                                               // UNBUILT
    void showRewardVideo(std::function<void()> /*success*/, std::function<void()> fail) { fail(); } // UNBUILT
    void CallPay(int, std::function<bool()> /*credit*/, std::function<void()> fail) { fail(); }     // UNBUILT
    /// Answers whether it delivered the order. If not, the order is to be kept and offered again in a later frame.
    std::function<bool(int actionId)> payOutAwarding;
    void checkPayOrder() {}                                           // UNBUILT
    void CustomEventDot(const std::string&) {}                        // UNBUILT
    void DotGameStart(const std::string& /*mode*/, int /*value*/) {}  // UNBUILT
    void DotGameFinish(const std::string& /*mode*/, int /*value*/) {} // UNBUILT
    void DotGameFail(const std::string& /*mode*/, int /*value*/) {}   // UNBUILT
    void showSpotByFinish() {}                                        // UNBUILT
    void showSpotByPause() {}                                         // UNBUILT
};
