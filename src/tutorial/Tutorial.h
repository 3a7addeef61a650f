#pragma once

#include "app/popups/PopupHelper.h"

class Tutorial : public PopupHelper {
public:
    static inline Ref<Tutorial> Instance;
    static inline bool WaitTrigger = false;
    static inline std::vector<Ref<Sprite>> glowingAnimals;
};
