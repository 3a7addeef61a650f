#pragma once

#include "app/popups/PopupHelper.h"

class UI_AmuletPopup : public PopupHelper {
public:
    static inline Ref<UI_AmuletPopup> Instance;
    static inline Enums::HeroClass SelectedAmulet = Enums::HeroClass::None;
};
