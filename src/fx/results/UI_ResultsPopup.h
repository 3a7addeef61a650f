#pragma once

#include "app/popups/PopupHelper.h"

class UI_ResultsPopup : public PopupHelper {
public:
    static inline Ref<UI_ResultsPopup> Instance;
    static inline bool Opening = false;
};
