#pragma once

#include "app/popups/PopupHelper.h"

class UI_Store : public PopupHelper {
public:
    static inline Ref<UI_Store> Instance;
    static inline bool IsUpgrading = false;
};
