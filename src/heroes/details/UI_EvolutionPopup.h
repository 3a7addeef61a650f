#pragma once

#include "app/popups/PopupHelper.h"

class UI_EvolutionPopup : public PopupHelper {
public:
    static inline Ref<UI_EvolutionPopup> Instance;
    void OnBackClicked() {} // UNBUILT
    static inline bool BoughtOut = false;
};
