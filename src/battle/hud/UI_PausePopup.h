#pragma once

#include "app/popups/PopupHelper.h"

class UI_PausePopup : public PopupHelper {
public:
    static inline Ref<UI_PausePopup> Instance;
    void ResumeGame() {} // UNBUILT
    static inline bool IsOn = false;
};
