#pragma once

#include "app/popups/PopupHelper.h"

class UI_XpLevelUpPopup : public PopupHelper {
public:
    static inline Ref<UI_XpLevelUpPopup> Instance;
    void HighlightIcon() {} // UNBUILT
    static inline Vec2 XpTargetPos;
};
