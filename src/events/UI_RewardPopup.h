#pragma once

#include "app/popups/PopupHelper.h"

/// Loading it grants, at once, the claim that `GeneralManager::NowStoreGiftType` and its companions describe.
class UI_RewardPopup : public PopupHelper {
public:
    static inline Ref<UI_RewardPopup> Instance;
};
