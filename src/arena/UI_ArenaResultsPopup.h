#pragma once

#include "app/popups/PopupHelper.h"

class UI_ArenaResultsPopup : public PopupHelper {
public:
    static inline Ref<UI_ArenaResultsPopup> Instance; // UNBUILT
};
