#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/ArenaOfferData.h"
#include "data/records/StoreData.h"

class UI_ConfirmationPopup : public PopupHelper {
public:
    static inline Ref<UI_ConfirmationPopup> Instance;
    bool IsOn() const { return false; }                           // UNBUILT
    void OnAndroidBack() {}                                       // UNBUILT
    void LaunchAndroidQuitsies() {}                               // UNBUILT
    void LaunchRateUs() {}                                        // UNBUILT
    void LaunchOutOfEnergy(std::function<void()> /*callback*/) {} // UNBUILT
    bool IsOnSpeedUp() const { return false; }                    // UNBUILT
    void CallItQuits() {}                                         // UNBUILT
    void LaunchSpeedUpStore(std::function<void()>, StorePtr) {}   // UNBUILT
    void LaunchNotEnoughBubbles(StorePtr, std::string) {}         // UNBUILT
    void LaunchOutOfSpices(std::function<void()>, StorePtr) {}    // UNBUILT
    void LaunchOutOfGems() {}                                     // UNBUILT
    void LaunchGemReward(std::function<void()>) {}                // UNBUILT
    void LaunchArenaCooldown() {}                                 // UNBUILT
    void LaunchArenaKeyPopup() {}                                 // UNBUILT
    void LaunchBuyArenaItem(ArenaOfferPtr) {}                     // UNBUILT
    void LaunchOutOfMaterials(const DropCounts&) {}               // UNBUILT
    void LaunchConvertCoins(std::function<void()>, int, bool) {}  // UNBUILT
};
