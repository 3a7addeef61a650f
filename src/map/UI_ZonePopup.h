#pragma once

#include "app/popups/PopupHelper.h"

class UI_ZonePopup : public PopupHelper {
public:
    static inline Ref<UI_ZonePopup> Instance;
    void BackClicked() {}   // UNBUILT
    void ReturnClicked() {} // UNBUILT
};
