#pragma once

#include "app/popups/PopupHelper.h"

class UI_StorePopup : public PopupHelper {
public:
    static inline Ref<UI_StorePopup> Instance;
    void OnAndroidBack() {} // UNBUILT
};
