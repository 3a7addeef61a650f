#pragma once

#include "app/popups/PopupHelper.h"

class UI_LevelUp : public PopupHelper {
public:
    static inline bool IsOn = false; // UNBUILT
};
