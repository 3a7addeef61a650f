#pragma once

#include "app/popups/PopupHelper.h"

class UI_ItemPopup : public PopupHelper {
public:
    static inline Ref<UI_ItemPopup> Instance;
    static inline Enums::LevelDrop LevelDrop = Enums::LevelDrop::None;
    void OnCloseClicked() {} // UNBUILT
    static inline bool BubbleScreenWasLoaded = false;
};
