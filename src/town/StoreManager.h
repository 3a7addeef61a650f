#pragma once

#include "app/popups/PopupHelper.h"

class StoreManager : public PopupHelper {
public:
    static inline Ref<StoreManager> Instance;
    void RefreshAllStatus() {} // UNBUILT
};
