#pragma once

#include "app/popups/PopupHelper.h"

class UI_ArenaFinalePopup : public PopupHelper {
public:
    static inline Ref<UI_ArenaFinalePopup> Instance;
    void HighlightCollection() {} // UNBUILT
};
