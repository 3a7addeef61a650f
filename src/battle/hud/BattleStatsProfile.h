#pragma once

#include "app/popups/PopupHelper.h"

class BattleStatsProfile : public PopupHelper {
public:
    static inline Ref<BattleStatsProfile> Instance;
    void PauseGame() {} // UNBUILT
    static inline int TeamHealth = 0, Turns = 0;
    static inline OrderedMap<Enums::TileType, float> TileScore;
    static inline std::vector<Enums::TileType> AttackAllList;
    static void ResetStats() {}              // UNBUILT
    static int CurrentHealth() { return 0; } // UNBUILT
};
