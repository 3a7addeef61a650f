#pragma once

#include "app/popups/PopupHelper.h"

class UI_ArenaSalePopup : public PopupHelper {
public:
    static inline Ref<UI_ArenaSalePopup> Instance;
};
