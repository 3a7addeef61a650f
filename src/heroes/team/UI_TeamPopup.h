#pragma once

#include "app/popups/PopupHelper.h"

class UI_TeamPopup : public PopupHelper {
public:
    static inline Ref<UI_TeamPopup> Instance;
    void UpdateHeroNotifications() {} // UNBUILT
    void OnTeam(bool) {}              // UNBUILT
    void OnDarkMode(bool) {}          // UNBUILT
    void RefreshAllStatus(bool) {}    // UNBUILT
    void UpdateDeckStats(bool) {}     // UNBUILT
    void ForceTeamBlackout(bool) {}   // UNBUILT
    void HideTopHeroesBox() {}        // UNBUILT
};
