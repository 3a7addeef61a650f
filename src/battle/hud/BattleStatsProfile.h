#pragma once

#include "app/popups/PopupHelper.h"

class BattleStatsProfile : public PopupHelper {
public:
    static inline Ref<BattleStatsProfile> Instance;
    void PauseGame() {} // UNBUILT
};
