#pragma once

#include "app/popups/PopupHelper.h"

class UI_RewardPopup : public PopupHelper {
public:
    static inline Ref<UI_RewardPopup> Instance;
};
