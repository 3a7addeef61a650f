#pragma once

#include "app/popups/PopupHelper.h"

class UI_ConfirmationPopup : public PopupHelper {
public:
    static inline Ref<UI_ConfirmationPopup> Instance;
    bool IsOn() const { return false; }                           // UNBUILT
    void OnAndroidBack() {}                                       // UNBUILT
    void LaunchAndroidQuitsies() {}                               // UNBUILT
    void LaunchRateUs() {}                                        // UNBUILT
    void LaunchOutOfEnergy(std::function<void()> /*callback*/) {} // UNBUILT
};
