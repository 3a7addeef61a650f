#pragma once

#include "app/popups/PopupHelper.h"

class UI_TeamPopup : public PopupHelper {
public:
    static inline Ref<UI_TeamPopup> Instance;
    void UpdateHeroNotifications() {} // UNBUILT
};
