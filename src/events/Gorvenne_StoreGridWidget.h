#pragma once

#include "app/popups/PopupHelper.h"

class Gorvenne_StoreGridWidget : public PopupHelper {
public:
    static inline Ref<Gorvenne_StoreGridWidget> Instance;
    static void UpdateCheckButton() {} // UNBUILT
};
