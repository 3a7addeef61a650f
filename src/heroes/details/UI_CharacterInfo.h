#pragma once

#include "app/popups/PopupHelper.h"

class UI_CharacterInfo : public PopupHelper {
public:
    static inline Ref<UI_CharacterInfo> Instance;
    void LevelUpClicked() {} // UNBUILT
    void CloseWindow() {}    // UNBUILT
    static inline int SelectedHero = 0;
};
