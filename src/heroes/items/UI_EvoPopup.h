#pragma once

#include "app/popups/PopupHelper.h"

class UI_EvoPopup : public PopupHelper {
public:
    static inline Ref<UI_EvoPopup> Instance;
    void BackClicked() {} // UNBUILT
};
