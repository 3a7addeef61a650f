#pragma once

#include "app/popups/PopupHelper.h"

class UI_HeroesPopup : public PopupHelper {
public:
    static inline Ref<UI_HeroesPopup> Instance;
    void BackClicked() {}    // UNBUILT
    void ReturnToScreen() {} // UNBUILT
};
