/*
 * Gives its users a button class whose ShowStoreButton has no effect.
 */
#pragma once

#include "app/popups/PopupHelper.h"

class UI_DarkModeButton : public PopupHelper {
public:
    static inline Ref<UI_DarkModeButton> Instance;
    void ShowStoreButton(bool /*on*/, float /*addDelay*/) {} // UNBUILT
};
