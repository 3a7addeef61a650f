#pragma once

#include "app/popups/PopupHelper.h"

class UI_XpPopup : public PopupHelper {
public:
    static inline Ref<UI_XpPopup> Instance;
    void CallItQuits() {} // UNBUILT
};
