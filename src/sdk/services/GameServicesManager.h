#pragma once

#include "app/popups/PopupHelper.h"

class GameServicesManager : public PopupHelper {
public:
    static inline Ref<GameServicesManager> Instance;
    static inline bool AndroidLoading = false;
    void OpenAchievements() {}                             // UNBUILT
    void OpenLeaderboards() {}                             // UNBUILT
    void BeatBossAchievement(Enums::EnemyType /*boss*/) {} // UNBUILT
    void CheckForTeamAchievements() {}                     // UNBUILT
};
